#pragma once

#include "engine/widgets/Field.h"
#include "foundation/store/Group.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// Adds a pupil who has no account, on this machine only.
class AddGuestWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, nameInputField)

public:
    void Init(const GroupPtr& target) { group = target; }
    void OnShowed() override;
    Q_INVOKABLE void AddGuest();

private:
    GroupPtr group;
};

} // namespace Quillon
