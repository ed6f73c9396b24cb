#pragma once

#include <QColor>

#include "engine/core/SceneObject.h"
#include "engine/world/Bounds.h"

class ModelPart;
class QImage;

/// A weak handle on the looks of a part of a model. Every operation on an absent one does nothing.
class Renderer
{
public:
    Renderer() = default;
    /// Absent unless the object is a `ModelPart` or a `GltfModel`.
    explicit Renderer(SceneObject object) : _object(std::move(object)) {}
    /// The first part at or below `object` that has a mesh.
    static Renderer InChildren(const SceneObject& object);

    explicit operator bool() const { return Part() != nullptr; }

    /// Whether the part's own mesh is drawn; its components and children are not affected.
    bool IsEnabled() const;
    void SetEnabled(bool enabled) const;
    /// Multiplies the colours of the part and of those below it; an alpha below 1 makes them translucent.
    QColor Tint() const;
    void SetTint(const QColor& tint) const;
    /// Light added to the part and to those below it; black is none.
    void SetGlow(const QColor& glow) const;
    /// Needs a mesh with texture coordinates.
    void SetPicture(const QImage& picture) const;
    /// Around all meshes at and below the object, in its own space.
    Bounds LocalBounds() const;

private:
    ModelPart* Part() const;

    SceneObject _object;
};
