/*
 * Keeps the register of components and carries each through its life: Add queues it, CreatePending
 * runs OnCreate and refreshes it, Start runs OnStart once it is live, and the frame hooks then
 * reach it while it stays live. Changes reported through MarkChanged wait until RefreshChanged
 * applies them. Hooks may add, remove or destroy components, so most work runs on batches of weak
 * pointers, and the register itself is compacted and sorted only in DestroyPending.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"
#include "engine/core/Singleton.h"

namespace {

using Batch = std::vector<QPointer<Component>>;

struct Register
{
    /// A removed component leaves a hole until the frame ends, so that hooks may add and remove freely.
    std::vector<Component*> all;
    Batch uncreated;
    Batch changed;
    std::vector<QPointer<QObject>> doomed;
    unsigned generation = 1;
    int assemblies = 0;
    bool hasHoles = false;
    bool isOrdered = true;
};

Register& Components()
{
    static auto* const components = new Register; // Components may outlive static destruction.
    return *components;
}

} // namespace

template <class Hook>
void Lifecycle::ForEach(Hook hook)
{
    // Access by index and a fresh size on each turn stay valid when an append reallocates the
    // vector. A null entry is a component removed since the last compaction.
    const auto& all = Components().all;
    for (size_t i = 0; i < all.size(); ++i) { // Hooks may append to the list.
        if (Component* component = all[i])
            Guarded([&] { hook(*component); });
    }
}

template <class Hook>
void Lifecycle::ForEachRunning(Hook hook)
{
    ForEach([&](Component& component) {
        if (component._live && component._started)
            (component.*hook)();
    });
}

Lifecycle::Assembly::Assembly()
{
    ++Components().assemblies;
}

Lifecycle::Assembly::~Assembly()
{
    // The count must fall first, or CreatePending would return at once. With two nested, the inner
    // end leaves 1 and creates nothing; the outer one leaves 0 and creates for both.
    --Components().assemblies;
    CreatePending();
}

void Lifecycle::Add(Component* component)
{
    Register& components = Components();
    components.all.push_back(component);
    components.uncreated.emplace_back(component);
    components.isOrdered = false; // QML completes objects in no particular order.
    ++components.generation;
}

void Lifecycle::Remove(Component* component)
{
    Register& components = Components();
    if (const auto place = std::ranges::find(components.all, component); place != components.all.end()) {
        *place = nullptr;
        components.hasHoles = true;
    }
}

Component* Lifecycle::Find(const std::function<bool(Component*)>& matches)
{
    Component* best = nullptr;
    // Pairs compare the flag first, and false sorts before true: an active component with serial 9
    // beats a hidden one with serial 2. Among equals the lowest serial wins, whatever the order of
    // the list.
    const auto rank = [](const Component* one) { return std::pair(!one->_object.IsActiveInHierarchy(), one->_serial); };
    for (Component* component : Components().all) {
        if (component && matches(component) && (!best || rank(component) < rank(best)))
            best = component;
    }
    return best;
}

unsigned Lifecycle::Generation()
{
    return Components().generation;
}

void Lifecycle::CreatePending()
{
    if (Components().assemblies > 0)
        return;
    // Taking the list away lets hooks queue further components without disturbing this batch.
    // Nulls must go before the sort, which reads every serial.
    Batch batch = std::exchange(Components().uncreated, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](const Component* component) { return component->_serial; });

    for (const auto& component : batch)
        component->WatchHierarchy();
    // The whole batch gets OnCreate before any of it is refreshed, so an enable hook finds its
    // neighbours created. The pointer is tested again because an earlier hook may have deleted the
    // component.
    for (const auto& component : batch) {
        if (component && !component->_tornDown)
            Guarded([&] { component->OnCreate(); });
    }
    for (const auto& component : batch) {
        if (component) {
            component->_created = true;
            component->Refresh();
        }
    }
}

void Lifecycle::MarkChanged(Component* component)
{
    if (!std::exchange(component->_changed, true))
        Components().changed.emplace_back(component);
}

void Lifecycle::RefreshChanged()
{
    Batch batch = std::exchange(Components().changed, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](const Component* component) { return component->_serial; });

    for (const auto& component : batch) {
        // Cleared before Refresh, so that a change made by a hook queues the component again for
        // the next call.
        component->_changed = false;
        if (!component->_object.Item())
            component->WatchHierarchy();
    }
    for (const auto& component : batch) {
        if (component)
            component->Refresh();
    }
}

void Lifecycle::Start()
{
    CreatePending();
    RefreshChanged();

    // A start hook may activate more components, which are started in this frame too.
    for (;;) {
        Batch batch;
        for (Component* component : Components().all) {
            if (component && component->_live && !component->_started)
                batch.emplace_back(component);
        }
        if (batch.empty())
            return;
        std::ranges::sort(batch, {}, [](const Component* component) { return component->_serial; });
        for (const auto& component : batch) {
            // An earlier hook of this batch may have destroyed or disabled it. A disabled one
            // stays unstarted until a later search finds it live.
            if (!component || !component->_live)
                continue;
            // Set before the hook runs, so that a throwing OnStart is not repeated and the outer
            // loop can end.
            component->_started = true;
            if (auto* singleton = dynamic_cast<SingletonBase*>(component.data()))
                singleton->BecomeInstance();
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::FixedStep()
{
    ForEachRunning(&Component::OnFixedStep);
}
void Lifecycle::Frame()
{
    ForEachRunning(&Component::OnFrame);
}
void Lifecycle::LateFrame()
{
    ForEachRunning(&Component::OnLateFrame);
}

void Lifecycle::Focus(bool focused)
{
    // Unlike the frame hooks, this one and the two below also reach started components that are
    // disabled at the moment.
    ForEach([=](Component& component) { component._started ? component.OnFocus(focused) : void(); });
}

void Lifecycle::Pause(bool paused)
{
    ForEach([=](Component& component) { component._started ? component.OnPause(paused) : void(); });
}

void Lifecycle::Quit()
{
    ForEach([](Component& component) { component._started ? component.OnQuit() : void(); });
}

void Lifecycle::DestroyLater(QObject* object)
{
    Components().doomed.emplace_back(object);
}

void Lifecycle::DestroyNow(QObject* object)
{
    // Held weakly because a teardown hook may delete the object itself; deleting null then does
    // nothing.
    const QPointer<QObject> doomed(object);
    Batch batch;
    if (auto* single = qobject_cast<Component*>(object)) {
        batch.emplace_back(single);
    } else {
        for (Component* component : SceneObject(object).GetComponentsInChildren<Component>())
            batch.emplace_back(component);
    }
    // Every hook runs while the whole tree is still there.
    for (const auto& component : batch) {
        if (component)
            component->TearDown();
    }
    delete doomed.data();
}

void Lifecycle::DestroyPending()
{
    Register& components = Components();
    // Hooks may doom more objects while these go, so it repeats until none is left. An object
    // queued twice is null the second time.
    while (!components.doomed.empty()) {
        for (const auto& object : std::exchange(components.doomed, {}))
            DestroyNow(object);
    }
    // Erasing shifts the entries, so this must not run inside ForEach, which would then skip some.
    // The holes go first because the sort reads every serial.
    if (std::exchange(components.hasHoles, false))
        std::erase(components.all, nullptr);
    if (!std::exchange(components.isOrdered, true))
        std::ranges::sort(components.all, {}, [](const Component* component) { return component->_serial; });
}
