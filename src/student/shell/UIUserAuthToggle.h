#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Toggle.h"
#include "net/records/Profile.h"

/// One profile of an account. Switching its toggle on enters the game, or says why the profile may not.
class UIUserAuthToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameLabel)
    /// The entry looks pressed in.
    VIEW_STATE(bool, barred, Barred, false)

public:
    void Init(const Profile& profile, Callback<UIUserAuthToggle*> method);
    Q_INVOKABLE void OnToggle();

    Profile user;

Q_SIGNALS:
    void viewChanged();

private:
    Callback<UIUserAuthToggle*> userChoosenMethod;
};
