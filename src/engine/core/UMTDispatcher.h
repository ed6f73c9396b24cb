#pragma once

#include "engine/core/Component.h"

#include <future>

/// Moves work to the main thread. EnqueueAction needs no dispatcher; the queue is drained by the one in the scene.
class UMTDispatcher : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Runs `action` at once on the main thread, and in the next frame from any other. What it throws is logged.
    static void EnqueueAction(std::function<void()> action);

    static bool Exists();
    static UMTDispatcher* Instance();

    void Enqueue(Routine routine);
    void Enqueue(std::function<void()> action);
    /// The result is true once `action` has run, or holds what it threw.
    std::future<bool> EnqueueAsync(std::function<void()> action);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
};
