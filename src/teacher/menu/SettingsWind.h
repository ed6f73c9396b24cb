#pragma once

#include "engine/widgets/Button.h"
#include "student/settings/UIPublicPanel.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// The application's settings, in a window.
class SettingsWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeBtn)
    SCENE_REF(UIPublicPanel, uIPublicPanel)

public:
    void Open() override;
    /// Returns to where the teacher was.
    void Close() override;
    void SetActiveCloseBtn(bool trigger) { closeBtn->SetActive(trigger); }

protected:
    void OnCreate() override { closeBtn->onClick.Subscribe(this, &SettingsWind::Close); }
    void OnFrame() override;
};

} // namespace Quillon
