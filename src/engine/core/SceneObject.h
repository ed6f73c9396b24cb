#pragma once

#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>

#include <vector>

class Component;
class QQmlComponent;
class QQuickItem;

/// A weak handle on one object of the scene graph, which is an Item or a Node. Made from a component, it is the object
/// that carries it. Every operation on an absent object does nothing.
class SceneObject
{
public:
    SceneObject() = default;
    SceneObject(QObject* object);
    template <class T>
    SceneObject(const QPointer<T>& object) : SceneObject(object.data())
    {}

    /// An empty object; without a parent it belongs to the current scene. Under a Node it is a Node.
    static SceneObject Create(const QString& name, const SceneObject& parent = {});
    /// An empty object that outlives scene loads.
    static SceneObject CreatePersistent(const QString& name);
    /// A copy of a QML `Component {}`, with its components created and enabled.
    static SceneObject Instantiate(QQmlComponent* blueprint, const SceneObject& parent,
                                   const QVariantMap& properties = {});
    /// The root of everything that is loaded.
    static SceneObject Root();

    explicit operator bool() const { return !_object.isNull(); }
    bool operator==(const SceneObject& other) const { return _object == other._object; }
    QObject* Get() const { return _object; }
    QQuickItem* Item() const;

    QString Name() const;
    void SetName(const QString& name) const;
    /// The QML type has a `property string tag`, or SetTag was called.
    QString Tag() const;
    void SetTag(const QString& tag) const;

    /// The object's own flag, which is QML's `visible`.
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    /// Components below are enabled or disabled before this returns.
    void SetActive(bool active) const;

    /// Takes effect at the end of the frame.
    void Destroy() const;
    /// For objects made in code. What a scene file declares persists by lying in a persistent scene.
    void MakePersistent() const;

    SceneObject Parent() const;
    /// Appends the object to the parent's children; an absent parent detaches it. Its local place stays.
    void SetParent(const SceneObject& parent) const;
    std::vector<SceneObject> Children() const;
    int ChildCount() const { return int(Children().size()); }
    SceneObject Child(int index) const;
    void SetSiblingIndex(int index) const;
    /// The first descendant of that name, hidden ones too.
    SceneObject Find(const QString& name) const;
    bool IsWithin(const SceneObject& ancestor) const;

    /// T is a component, a role interface, or the class of the object itself, such as a widget.
    template <class T>
    T* GetComponent() const
    {
        return First<T>(Parts(Reach::Self));
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        return All<T>(Parts(Reach::Self));
    }
    /// The object and its descendants, hidden ones too, in hierarchy order.
    template <class T>
    T* GetComponentInChildren() const
    {
        return First<T>(Parts(Reach::Down));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        return All<T>(Parts(Reach::Down));
    }
    template <class T>
    T* GetComponentInParent() const
    {
        return First<T>(Parts(Reach::Up));
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) const
    {
        if (!_object)
            return nullptr;
        auto* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    // Nodes are placed in metres and degrees. Items use x and y in stage units, the angle about z, and the scale's x.
    QVector3D LocalPosition() const;
    void SetLocalPosition(const QVector3D& position) const;
    QVector3D Position() const;
    void SetPosition(const QVector3D& position) const;
    QQuaternion LocalRotation() const;
    void SetLocalRotation(const QQuaternion& rotation) const;
    QQuaternion Rotation() const;
    void SetRotation(const QQuaternion& rotation) const;
    QVector3D LocalScale() const;
    void SetLocalScale(const QVector3D& scale) const;

    float Opacity() const;
    void SetOpacity(float opacity) const;
    /// Whether the item and its descendants take input.
    void SetInteractable(bool interactable) const;

private:
    enum class Reach { Self, Down, Up };

    /// The objects within reach, each followed by its components.
    std::vector<QObject*> Parts(Reach reach) const;
    void Attach(Component* component) const;

    template <class T>
    static T* First(const std::vector<QObject*>& parts)
    {
        for (QObject* part : parts) {
            if (auto* match = dynamic_cast<T*>(part))
                return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> All(const std::vector<QObject*>& parts)
    {
        std::vector<T*> matches;
        for (QObject* part : parts) {
            if (auto* match = dynamic_cast<T*>(part))
                matches.push_back(match);
        }
        return matches;
    }

    QPointer<QObject> _object;
};
