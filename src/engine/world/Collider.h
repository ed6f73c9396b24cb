#pragma once

#include "engine/core/Component.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

/// The box by which rays find a node. While it is enabled its signals also tell what the pointer does to it, whether
/// or not a panel lies in between.
class Collider : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// In the node's space. Without a size the box fits the meshes at and below the node.
    SCENE_VALUE(QVector3D, center, {})
    SCENE_VALUE(QVector3D, size, {})
    SCENE_VALUE(QString, layer, "Default")
    /// Becomes the tag of the node.
    SCENE_VALUE(QString, tag, {})

public:
    using Component::Component;
    ~Collider() override;

    static const std::vector<Collider*>& Enabled();

    Bounds LocalBox() const;
    QVector3D WorldCenter() const;
    /// How far along the ray it enters the box. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray) const;

signals:
    void pointerEntered();
    /// Every frame while the pointer is over the collider.
    void pointerOver();
    void pointerExited();
    void pointerPressed();
    /// Every frame from a press on the collider until the release, wherever the pointer goes.
    void pointerDragged();
    void pointerReleased();
    /// Released over the collider on which it was pressed.
    void pointerClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Bounds _meshBox;
};
