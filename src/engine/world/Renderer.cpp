/*
 * Passes each operation on to the model part behind the handle. The part is looked up anew for
 * every call, so a handle may outlive its object, and calls then have no effect.
 */
#include "engine/world/Renderer.h"

#include "engine/world/nodes/ModelPart.h"

Renderer Renderer::InChildren(const SceneObject& object)
{
    // Nodes that only group others have no mesh and are passed over.
    for (ModelPart* part : object.GetComponentsInChildren<ModelPart>())
        if (part->HasMesh())
            return Renderer(part);
    return {};
}

bool Renderer::IsEnabled() const
{
    return Part() && Part()->IsRendered();
}

void Renderer::SetEnabled(bool enabled) const
{
    if (ModelPart* part = Part())
        part->SetRendered(enabled);
}

QColor Renderer::Tint() const
{
    // An absent part gives an invalid colour, not white.
    return Part() ? Part()->Tint() : QColor();
}

void Renderer::SetTint(const QColor& tint) const
{
    if (ModelPart* part = Part())
        part->SetTint(tint);
}

void Renderer::SetGlow(const QColor& glow) const
{
    if (ModelPart* part = Part())
        part->SetGlow(glow);
}

void Renderer::SetPicture(const QImage& picture) const
{
    if (ModelPart* part = Part())
        part->SetPicture(picture);
}

Bounds Renderer::LocalBounds() const
{
    // Accepts any 3D node, not just a model part, so a collider on a plain node can measure the
    // meshes below it.
    return ModelPart::MeshBounds(qobject_cast<QQuick3DNode*>(_object.Get()));
}

ModelPart* Renderer::Part() const
{
    return qobject_cast<ModelPart*>(_object.Get());
}
