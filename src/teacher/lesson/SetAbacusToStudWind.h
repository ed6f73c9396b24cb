#pragma once

#include "engine/widgets/Dropdown.h"
#include "teacher/groups/UIStudent.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// Gives one pupil an abacus of their own, or takes it away.
class SetAbacusToStudWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Dropdown, dropdown)
    SCENE_REF(Button, noBtn)
    SCENE_REF(Button, yesBtn)

public:
    void SetCurrentUIStudent(UIStudent* uIStudent) { _currStudent = uIStudent; }
    void OnShowed() override;
    /// Offers the connected devices that nobody in the class list has.
    void UpdateDropdown();
    void OnYesClick();
    void ConnectByMac();

protected:
    void OnCreate() override;

private:
    QPointer<UIStudent> _currStudent;
    /// The MACs behind the options after the first.
    QStringList ekelintas;
};

} // namespace Quillon
