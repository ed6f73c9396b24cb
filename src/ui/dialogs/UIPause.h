#pragma once

#include "engine/core/Component.h"

/// Stops and restarts the game's clock and the lesson's audio.
class UIPause : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(pausePanel)

public:
    /// Does nothing inside a lesson step.
    Q_INVOKABLE void Pause();

    bool isPaused = false;
};
