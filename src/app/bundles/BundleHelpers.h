#pragma once

#include "engine/core/Component.h"

#include <QVariantMap>

/// A component that a bundle describes as data, in the "extras" of a node under the component's name. Objects are
/// named by their nodes within the same bundle object, and an event is a list of steps, each one of
/// {"show": node}, {"hide": node} and {"play": clip}.
class BundleComponent : public Component
{
public:
    BundleComponent(SceneObject root, QVariantMap description)
        : _root(std::move(root)), _description(std::move(description))
    {}

protected:
    SceneObject Target(const QVariant& name) const;
    void Raise(const QVariant& event) const;

    SceneObject _root;
    QVariantMap _description;
};

/// From "minAppVersion" on, sets the "targets", and the components of the "targetBehaviours", to "active".
class BundleVersionHelper : public BundleComponent
{
public:
    using BundleComponent::BundleComponent;

protected:
    void OnCreate() override;
};

/// Raises its "events" when it is created.
class BundleEventsHelper : public BundleComponent
{
public:
    using BundleComponent::BundleComponent;

protected:
    void OnCreate() override;
};

/// Raises "onMouseDown", "onMouseUp", "onMouseEnter", "onMouseExit", "onMouseOver", "onMouseDrag" and
/// "onMouseUpAsButton" for what the pointer does to its node.
class BundleMouseHelper : public BundleComponent
{
public:
    using BundleComponent::BundleComponent;

protected:
    void OnCreate() override;
};

/// The kinds of component that bundles may describe.
struct BundleHelpers
{
    /// Gives `root` and the nodes below it the components that they describe.
    static void AttachDescribed(const SceneObject& root);
};
