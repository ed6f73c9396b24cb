#pragma once

#include "engine/core/Event.h"

/// One frame of the game, whether or not anything is drawn. The application steps it by a timer, a test by hand.
class FrameLoop
{
public:
    static void Step(double realSeconds);

    /// Raised after the routines and tweens of each frame, for services that are no components.
    static Event<>& OnFrame();

    static bool IsMainThread();
    /// Runs `action` on the main thread at the start of the next frame. Any thread may call it; the order is kept.
    static void Post(std::function<void()> action);
};
