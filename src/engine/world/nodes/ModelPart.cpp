/*
 * Gives a node object its surfaces, visibility and paint, and measures the meshes below a node.
 * Tint and glow add up along the tree: RefreshPaint gathers those of the ancestors, and
 * SpreadPaint carries the sum down to the surfaces. Assume swaps the surfaces without painting
 * them, so RefreshPaint has to follow.
 */
#include "engine/world/nodes/ModelPart.h"

#include "engine/world/nodes/SurfaceModel.h"

namespace {

void AddMeshes(const QQuick3DObject* parent, const QMatrix4x4& toOwner, Bounds& bounds)
{
    for (const QQuick3DObject* child : parent->childItems()) {
        if (const auto* surface = qobject_cast<const SurfaceModel*>(child)) {
            bounds.Add(surface->LocalBounds(), toOwner);
        } else if (const auto* node = qobject_cast<const QQuick3DNode*>(child)) {
            // Each step multiplies on the right, so a point is scaled first, then rotated, then
            // moved.
            QMatrix4x4 transform = toOwner;
            transform.translate(node->position());
            transform.rotate(node->rotation());
            transform.scale(node->scale());
            AddMeshes(node, transform, bounds);
        }
    }
}

} // namespace

// The pose of `node` itself is left out, so the bounds are in its own space. Null gives default
// bounds.
Bounds ModelPart::MeshBounds(const QQuick3DNode* node)
{
    Bounds bounds;
    if (node)
        AddMeshes(node, {}, bounds);
    return bounds;
}

void ModelPart::SetTint(const QColor& tint)
{
    if (std::exchange(_tint, tint) == tint)
        return;
    RefreshPaint();
    emit paintChanged();
}

void ModelPart::SetGlow(const QColor& glow)
{
    if (std::exchange(_glow, glow) == glow)
        return;
    RefreshPaint();
    emit paintChanged();
}

void ModelPart::SetRendered(bool rendered)
{
    if (std::exchange(_rendered, rendered) == rendered)
        return;
    for (SurfaceModel* surface : _surfaces)
        surface->setVisible(rendered);
    emit renderedChanged();
}

void ModelPart::SetPicture(const QImage& picture)
{
    for (SurfaceModel* surface : _surfaces)
        surface->SetPicture(picture);
}

void ModelPart::Assume(const ModelData::Mesh& mesh, const QVariantMap& extras)
{
    qDeleteAll(std::exchange(_surfaces, {}));
    for (const ModelData::Surface& surface : mesh) {
        _surfaces.push_back(new SurfaceModel(surface, this));
        // SetRendered reaches only the surfaces present at the time, so new ones take the stored
        // state.
        _surfaces.back()->setVisible(_rendered);
    }
    _extras = extras;
    emit extrasChanged();
}

void ModelPart::RefreshPaint()
{
    Paint inherited;
    for (const QQuick3DObject* above = parentItem(); above; above = above->parentItem())
        if (const auto* part = qobject_cast<const ModelPart*>(above))
            inherited.Add(part->_tint, part->_glow);
    SpreadPaint(this, inherited);
}

// `paint` is a copy, so what one branch adds does not reach its siblings. Objects that are not
// ModelParts pass it on unchanged.
void ModelPart::SpreadPaint(QQuick3DObject* object, Paint paint)
{
    if (const auto* part = qobject_cast<ModelPart*>(object)) {
        paint.Add(part->_tint, part->_glow);
        for (SurfaceModel* surface : part->_surfaces)
            surface->SetPaint(paint);
    }
    for (QQuick3DObject* child : object->childItems())
        SpreadPaint(child, paint);
}
