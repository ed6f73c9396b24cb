/*
 * Turns the "extras" of a bundle's nodes into live components. AttachDescribed walks the tree and
 * hands each helper the bundle's root and its own description. The helpers act when they are
 * created or, for the mouse, on the collider's signals, and reach other nodes by name through
 * Target.
 */
#include "app/bundles/BundleHelpers.h"

#include "engine/helpers/ComponentEx.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace {

template <class T>
void AttachIfDescribed(const char* name, const SceneObject& node, const SceneObject& root)
{
    const QVariantMap extras = node.Get()->property("extras").toMap();
    if (extras.contains(name))
        node.AddComponent<T>(root, extras[name].toMap());
}

void AttachBelow(const SceneObject& node, const SceneObject& root)
{
    // A node comes before its children, and its version helper before its events helper, so events
    // raised on creation can override what the version helper switched.
    AttachIfDescribed<BundleMouseHelper>("BundleMouseHelper", node, root);
    AttachIfDescribed<BundleVersionHelper>("BundleVersionHelper", node, root);
    AttachIfDescribed<BundleEventsHelper>("BundleEventsHelper", node, root);
    for (const SceneObject& child : node.Children())
        AttachBelow(child, root);
}

} // namespace

SceneObject BundleComponent::Target(const QVariant& name) const
{
    // A step that leaves out "show" or "hide" arrives here with an empty name and gets an empty
    // object instead of a search.
    return name.toString().isEmpty() ? SceneObject() : _root.Find(name.toString());
}

void BundleComponent::Raise(const QVariant& event) const
{
    for (const QVariant& entry : event.toList()) {
        const QVariantMap step = entry.toMap();
        // Showing comes before hiding, so a node named in both ends up hidden.
        Target(step["show"]).SetActive(true);
        Target(step["hide"]).SetActive(false);
        // The clip plays on the first animator found from the root, whichever node the event came
        // from.
        if (auto* animator = _root.GetComponentInChildren<Animator>(); animator && step.contains("play"))
            animator->Play(step["play"].toString());
    }
}

void BundleVersionHelper::OnCreate()
{
    // Normalizing drops trailing zeros, so "2.0" equals "2". A missing "minAppVersion" gives a
    // null version, which no app version is below, and the description applies.
    const auto version = [](const QString& text) { return QVersionNumber::fromString(text).normalized(); };
    if (version(QCoreApplication::applicationVersion()) < version(_description["minAppVersion"].toString()))
        return;
    // A missing "active" reads as false and switches the targets off.
    const bool active = _description["active"].toBool();
    for (const QVariant& name : _description["targets"].toList())
        Target(name).SetActive(active);
    for (const QVariant& name : _description["targetBehaviours"].toList()) {
        for (Component* behaviour : Target(name).GetComponents<Component>())
            behaviour->SetEnabled(active);
    }
}

void BundleEventsHelper::OnCreate()
{
    for (const QVariant& event : _description["events"].toList())
        Raise(event);
}

void BundleMouseHelper::OnCreate()
{
    const std::pair<const char*, void (Collider::*)()> relays[] = {
        {"onMouseDown", &Collider::pointerPressed},       {"onMouseUp", &Collider::pointerReleased},
        {"onMouseEnter", &Collider::pointerEntered},      {"onMouseExit", &Collider::pointerExited},
        {"onMouseOver", &Collider::pointerOver},          {"onMouseDrag", &Collider::pointerDragged},
        {"onMouseUpAsButton", &Collider::pointerClicked},
    };
    // The signals come from a collider, so a node without one is given one.
    const auto* collider = ComponentEx::GetOrAddComponent<Collider>(Object());
    // The event is copied into the handler. A name missing from the description gives an empty
    // list of steps, and its signal does nothing.
    for (const auto& [name, signal] : relays)
        connect(collider, signal, this, [this, event = _description[name]] { Raise(event); });
}

void BundleHelpers::AttachDescribed(const SceneObject& root)
{
    if (root)
        AttachBelow(root, root);
}
