/*
 * Turns one surface of a model into a drawn node, with a geometry of interleaved vertices and
 * 32-bit indices and a material dressed from the surface's look. The vertex layout is declared
 * once, in the constructor, so triangles set later must use the same one.
 */
#include "engine/world/nodes/SurfaceModel.h"

#include <QQuick3DGeometry>

#include "engine/world/nodes/SurfaceMaterial.h"

SurfaceModel::SurfaceModel(const ModelData::Surface& surface, QQuick3DNode* parent)
    : QQuick3DModel(parent), _look(surface.material), _geometry(new QQuick3DGeometry(this)),
      _material(SurfaceMaterial::Dress(this, _look))
{
    using Attribute = QQuick3DGeometry::Attribute;
    using ModelData::Vertex;
    _geometry->setStride(sizeof(Vertex));
    _geometry->addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    _geometry->addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    _geometry->addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    _geometry->addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
    _geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    SetTriangles(surface);
    setGeometry(_geometry);
}

void SurfaceModel::SetTriangles(const ModelData::Surface& surface)
{
    _bounds = surface.bounds;
    _geometry->setVertexData(surface.vertices);
    _geometry->setIndexData(surface.indices);
    // The geometry does not work out its bounds from the raw bytes, so they must be set along with
    // each new set of triangles.
    _geometry->setBounds(_bounds.min, _bounds.max);
    _geometry->update();
}

void SurfaceModel::SetPicture(const QImage& picture)
{
    _look.picture = picture;
    _material = SurfaceMaterial::Dress(this, _look);
    // Dress has deleted the old material and the new one starts unpainted, so the last paint is
    // laid on again.
    _material->SetPaint(_paint);
}

void SurfaceModel::SetPaint(const Paint& paint)
{
    _paint = paint;
    _material->SetPaint(paint);
}
