#include "engine/core/UMTDispatcher.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/core/IErrorLog.h"
#include "engine/core/Singleton.h"

#include <deque>

namespace {

std::recursive_mutex queueMutex; // A queued action may enqueue another.
std::deque<Routine> executionQueue;
QPointer<UMTDispatcher> instance;
bool isQuit = false;

Routine AsRoutine(std::function<void()> action)
{
    action();
    co_await NextFrame();
}

} // namespace

void UMTDispatcher::EnqueueAction(std::function<void()> action)
{
    if (!action)
        return;
    if (FrameLoop::IsMainThread())
        Guarded(action);
    else
        FrameLoop::Post(std::move(action));
}

bool UMTDispatcher::Exists()
{
    return !instance.isNull();
}

UMTDispatcher* UMTDispatcher::Instance()
{
    if (!Exists() && !isQuit) {
        const QString line = "The UMTDispatcher object is missing. Add it to the scene.";
        if (auto* log = Singleton<IErrorLog>::I())
            log->LogError(line, __FILE__, __LINE__, __func__);
        else
            qCritical("%s", qPrintable(line));
    }
    return instance;
}

void UMTDispatcher::Enqueue(Routine routine)
{
    const std::scoped_lock lock(queueMutex);
    executionQueue.push_back(std::move(routine));
}

void UMTDispatcher::Enqueue(std::function<void()> action)
{
    Enqueue(AsRoutine(std::move(action)));
}

std::future<bool> UMTDispatcher::EnqueueAsync(std::function<void()> action)
{
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    std::future<bool> result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

void UMTDispatcher::OnCreate()
{
    if (Exists())
        DestroyComponent();
    else
        instance = this;
}

void UMTDispatcher::OnFrame()
{
    const std::scoped_lock lock(queueMutex);
    while (instance == this && !executionQueue.empty()) {
        Routine routine = std::move(executionQueue.front());
        executionQueue.pop_front();
        StartRoutine(std::move(routine));
    }
}

void UMTDispatcher::OnQuit()
{
    isQuit = true;
}
