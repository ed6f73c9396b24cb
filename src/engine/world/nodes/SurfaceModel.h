/*
 * Keeps the look and the last paint beside the live material, so that a change of picture can
 * rebuild it without losing either.
 */
#pragma once

#include <QtQuick3D/private/qquick3dmodel_p.h>

#include "engine/world/gltf/ModelData.h"
#include "engine/world/nodes/Paint.h"

class SurfaceMaterial;

/// One drawn surface: its triangles and its material.
class SurfaceModel : public QQuick3DModel
{
    Q_OBJECT

public:
    SurfaceModel(const ModelData::Surface& surface, QQuick3DNode* parent);

    const Bounds& LocalBounds() const { return _bounds; }
    void SetTriangles(const ModelData::Surface& surface);
    void SetPicture(const QImage& picture);
    void SetPaint(const Paint& paint);

private:
    // Must stay declared before _material: members are initialised in this order, and the material
    // is dressed from _look.
    ModelData::Material _look;
    Bounds _bounds;
    Paint _paint;
    QQuick3DGeometry* _geometry;
    SurfaceMaterial* _material;
};
