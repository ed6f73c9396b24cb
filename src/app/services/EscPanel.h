#pragma once

#include "app/popups/Panel.h"
#include "engine/widgets/Button.h"

/// The quit dialog: it ends the lesson when one runs, and the application otherwise.
class EscPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(escPanel)
    SCENE_OBJECT(textEscLesson)
    SCENE_OBJECT(textEscApp)
    SCENE_REF(Button, escBtn)
    SCENE_REF(Button, noBtn)

public:
    void Open() override;
    void SetEscPanelText();
    static void Quit();

protected:
    void OnCreate() override;
};
