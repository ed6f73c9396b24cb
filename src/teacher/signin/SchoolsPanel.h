#pragma once

#include "engine/scene/Application.h"
#include "engine/widgets/Button.h"
#include "teacher/screens/PagePanel.h"

namespace Quillon {

/// Asks before the sign-in page quits the application.
class SchoolsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, exitBtn)
    SCENE_REF(Button, backBtn)

protected:
    void OnCreate() override
    {
        exitBtn->onClick.Subscribe(this, Application::Quit);
        backBtn->onClick.Subscribe(this, &SchoolsPanel::Close);
    }
};

} // namespace Quillon
