#pragma once

#include <functional>

class Component;
class QObject;

/// The register of all components, and the one caller of their hooks. Hooks run in the order of creation.
class Lifecycle
{
public:
    /// While one exists, objects are being put together: their components are created when the last one ends.
    struct Assembly
    {
        Assembly();
        ~Assembly();
        Assembly(const Assembly&) = delete;
        Assembly& operator=(const Assembly&) = delete;
    };

    static void Add(Component* component);
    static void Remove(Component* component);
    /// The first component that matches, an active one if there is any.
    static Component* Find(const std::function<bool(Component*)>& matches);
    /// Changes whenever a component is added, so that a search in vain need not be repeated.
    static unsigned Generation();

    /// Creates, then enables, the components added since the last call.
    static void CreatePending();
    static void MarkChanged(Component* component);
    /// Enables or disables the components whose objects were shown, hidden or moved.
    static void RefreshChanged();

    static void Start();
    static void FixedStep();
    static void Frame();
    static void LateFrame();
    static void Focus(bool focused);
    static void Pause(bool paused);
    static void Quit();

    /// `object` is a scene object or a single component.
    static void DestroyLater(QObject* object);
    static void DestroyNow(QObject* object);
    static void DestroyPending();

private:
    template <class Hook>
    static void ForEach(Hook hook);
    template <class Hook>
    static void ForEachRunning(Hook hook);
};
