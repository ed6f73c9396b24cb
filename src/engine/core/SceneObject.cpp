/*
 * Presents Qt Quick items and Quick 3D nodes as one tree of weak handles that can be built, moved,
 * searched and destroyed. ParentOf climbs this tree and Children descends it; both hide a 3D
 * view's root node, so that the nodes below it count as the view's own children. Component lookups
 * go through Parts, which lists objects along either direction with their components. SetActive
 * and SetParent end in Lifecycle::RefreshChanged, so the hooks they cause have run before the
 * caller goes on.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "engine/world/view/WorldPanel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

namespace {

QQuick3DNode* AsNode(QObject* object)
{
    return qobject_cast<QQuick3DNode*>(object);
}

/// The node under which 3D children of `object` lie.
QQuick3DNode* NodeParentIn(QObject* object)
{
    const auto* view = qobject_cast<QQuick3DViewport*>(object);
    return view ? view->scene() : AsNode(object);
}

// The counterpart of Children(). A PanelSheet is climbed by its QObject parent instead of its
// parent item, just as Children() skips it among items and lists it under its WorldPanel.
QObject* ParentOf(QObject* object)
{
    if (qobject_cast<PanelSheet*>(object))
        return object->parent();
    if (const auto* item = qobject_cast<QQuickItem*>(object))
        return item->parentItem();
    const QQuick3DNode* node = AsNode(object);
    QQuick3DNode* parent = node ? node->parentNode() : nullptr;
    // Only a node without a parent can be a view's root, so a deeper parent is returned as it is.
    // For a root, the ownership chain is searched for the view that holds it.
    if (!parent || parent->parentNode())
        return parent;
    // A view's own root node is no part of the graph: its children count as the view's.
    for (QObject* holder = object->parent(); holder; holder = holder->parent()) {
        if (NodeParentIn(holder) == parent)
            return holder;
    }
    return parent;
}

// An item's isVisible() also turns false when an ancestor is hidden, so its own flag is read from
// Qt's private data. Whatever is neither item nor node counts as hidden, null included.
bool OwnFlag(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return QQuickItemPrivate::get(item)->explicitVisible;
    const QQuick3DNode* node = AsNode(object);
    return node && node->visible();
}

void AppendWithComponents(QObject* object, std::vector<QObject*>& parts)
{
    parts.push_back(object);
    for (QObject* child : object->children()) {
        if (qobject_cast<Component*>(child))
            parts.push_back(child);
    }
}

// Depth first: an object, its components, then each child's subtree. Lookups that take the first
// match depend on this order.
void AppendTree(const SceneObject& object, std::vector<QObject*>& parts)
{
    AppendWithComponents(object.Get(), parts);
    for (const SceneObject& child : object.Children())
        AppendTree(child, parts);
}

} // namespace

SceneObject::SceneObject(QObject* object)
{
    const auto* component = qobject_cast<Component*>(object);
    _object = component ? component->Object().Get() : object;
}

SceneObject SceneObject::Create(const QString& name, const SceneObject& parent)
{
    // The kind follows the parent: a Node below a Node, otherwise an Item, also when no parent is
    // given.
    const SceneObject object(AsNode(parent.Get()) ? static_cast<QObject*>(new QQuick3DNode) : new QQuickItem);
    object.SetName(name);
    object.SetParent(parent ? parent : SceneObject(Stage::Get().CurrentScene()));
    return object;
}

SceneObject SceneObject::CreatePersistent(const QString& name)
{
    return Create(name, Stage::Get().PersistentRoot());
}

SceneObject SceneObject::Instantiate(QQmlComponent* blueprint, const SceneObject& parent, const QVariantMap& properties)
{
    if (!blueprint || !parent)
        return {};
    // Holds back OnCreate for the whole tree until this function returns, when parent and
    // properties are in place. Without it, components could be created while the tree is half
    // built.
    const Lifecycle::Assembly assembly;
    QQmlContext* context = blueprint->creationContext();
    // Creation is split in two so that the parent and the initial properties are set before
    // completeCreate finishes the bindings and completion handlers.
    QObject* created = blueprint->beginCreate(context ? context : blueprint->engine()->rootContext());
    if (!created) {
        qWarning().noquote() << blueprint->errorString();
        return {};
    }
    // Keeps the JavaScript garbage collector from deleting the object; its QObject parent does
    // that.
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    const SceneObject object(created);
    object.SetParent(parent);
    blueprint->setInitialProperties(created, properties);
    blueprint->completeCreate();
    return object;
}

SceneObject SceneObject::Root()
{
    return &Stage::Get();
}
QQuickItem* SceneObject::Item() const
{
    return qobject_cast<QQuickItem*>(_object);
}
QString SceneObject::Name() const
{
    return _object ? _object->objectName() : QString();
}
QString SceneObject::Tag() const
{
    return _object ? _object->property("tag").toString() : QString();
}

void SceneObject::SetName(const QString& name) const
{
    if (_object)
        _object->setObjectName(name);
}

void SceneObject::SetTag(const QString& tag) const
{
    if (_object)
        _object->setProperty("tag", tag);
}

bool SceneObject::IsActive() const
{
    return OwnFlag(_object);
}

bool SceneObject::IsActiveInHierarchy() const
{
    for (QObject* object = _object; object; object = ParentOf(object)) {
        if (!OwnFlag(object))
            return false;
    }
    // An absent object never enters the loop and must still count as inactive.
    return bool(*this);
}

void SceneObject::SetActive(bool active) const
{
    if (QQuickItem* item = Item())
        item->setVisible(active);
    else if (QQuick3DNode* node = AsNode(_object))
        node->setVisible(active);
    Lifecycle::RefreshChanged();
}

void SceneObject::Destroy() const
{
    // Only queues the object, so the handle usually stays usable until DestroyPending runs.
    Lifecycle::DestroyLater(_object);
}

void SceneObject::MakePersistent() const
{
    // An object that already persists keeps its present parent instead of being moved to the root.
    if (!Stage::Get().IsPersistent(*this))
        SetParent(Stage::Get().PersistentRoot());
}

SceneObject SceneObject::Parent() const
{
    return ParentOf(_object);
}

void SceneObject::SetParent(const SceneObject& parent) const
{
    if (!_object)
        return;
    // A detached object still has to be deleted by someone.
    _object->setParent(parent ? parent.Get() : Stage::Get().CurrentScene());
    // The QObject parent set above decides who deletes the object, the visual parent set here
    // where it appears. A parent of the wrong kind gives null, which takes an item or node out of
    // the visual tree; a view passes nodes on to its root node.
    if (QQuickItem* item = Item())
        item->setParentItem(parent.Item());
    else if (QQuick3DNode* node = AsNode(_object))
        node->setParentItem(NodeParentIn(parent.Get()));
    Lifecycle::RefreshChanged();
}

std::vector<SceneObject> SceneObject::Children() const
{
    std::vector<SceneObject> children;
    if (const QQuick3DNode* node = NodeParentIn(_object)) {
        // Nodes come before items: a view with two nodes and one item has the nodes at 0 and 1 and
        // the item at 2. Child objects that are no nodes are left out.
        for (QQuick3DObject* child : node->childItems()) {
            if (AsNode(child))
                children.emplace_back(child);
        }
    }
    if (const QQuickItem* item = Item()) {
        for (QQuickItem* child : item->childItems()) {
            if (!qobject_cast<PanelSheet*>(child))
                children.emplace_back(child);
        }
    } else if (const auto* panel = qobject_cast<WorldPanel*>(_object)) {
        children.emplace_back(panel->Sheet());
    }
    return children;
}

SceneObject SceneObject::Child(int index) const
{
    const std::vector<SceneObject> children = Children();
    return index >= 0 && index < std::ssize(children) ? children[index] : SceneObject();
}

void SceneObject::SetSiblingIndex(int index) const
{
    QQuickItem* item = Item();
    if (!item || !item->parentItem())
        return;
    // The item is taken out first, so that the index means its final place. Moving A in A, B, C to
    // 1 leaves B, C and stacks A before C, giving B, A, C; an index of 2 or more puts it last, a
    // negative one first.
    QList<QQuickItem*> siblings = item->parentItem()->childItems();
    siblings.removeOne(item);
    if (index < siblings.size() && !siblings.isEmpty())
        item->stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        item->stackAfter(siblings.last());
}

SceneObject SceneObject::Find(const QString& name) const
{
    // Searches each child's whole subtree before the next sibling, so a deep match under the first
    // child wins over a direct second child.
    for (const SceneObject& child : Children()) {
        if (SceneObject match = child.Name() == name ? child : child.Find(name))
            return match;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    // An object lies within itself; an absent ancestor matches nothing.
    for (QObject* object = _object; object; object = ParentOf(object)) {
        if (object == ancestor.Get())
            return true;
    }
    return false;
}

std::vector<QObject*> SceneObject::Parts(Reach reach) const
{
    std::vector<QObject*> parts;
    if (_object && reach == Reach::Down) {
        AppendTree(*this, parts);
        return parts;
    }
    // Self stops after one turn. Up lists the nearest objects first, so GetComponentInParent finds
    // the closest match, beginning with the object itself.
    for (QObject* object = _object; object; object = reach == Reach::Up ? ParentOf(object) : nullptr)
        AppendWithComponents(object, parts);
    return parts;
}

void SceneObject::Attach(Component* component) const
{
    component->AttachTo(_object);
    // Creates the component before AddComponent returns, unless an Assembly is open, whose end
    // then does it.
    Lifecycle::CreatePending();
}

float SceneObject::Opacity() const
{
    // Read by property name because items and nodes both have an opacity but share no class that
    // declares it.
    return _object ? _object->property("opacity").toFloat() : 0;
}

void SceneObject::SetOpacity(float opacity) const
{
    if (_object)
        _object->setProperty("opacity", std::clamp(opacity, 0.0f, 1.0f));
}

void SceneObject::SetInteractable(bool interactable) const
{
    if (QQuickItem* item = Item())
        item->setEnabled(interactable);
}
