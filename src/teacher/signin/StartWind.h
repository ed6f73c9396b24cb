/*
 * Declares the start window, which fills its version label on start and leads to sign-in.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// The first screen.
class StartWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, versionText)

public:
    Q_INVOKABLE void OnStartButton();

protected:
    void OnStart() override;
};

} // namespace Quillon
