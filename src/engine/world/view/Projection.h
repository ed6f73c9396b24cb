#pragma once

#include <QMatrix4x4>
#include <QPointF>

#include "engine/world/Ray.h"

class QQuick3DPerspectiveCamera;

/// The mapping between the world and the pixels of a view. It is worked out from the camera's pose alone, so unlike
/// the view's own mapping it needs no rendered frame.
class Projection
{
public:
    Projection(const QQuick3DPerspectiveCamera& camera, QSizeF viewSize);

    /// Takes a world point to (x·w, y·w, 0, w), where x and y are pixels and w is the depth in front of the camera.
    QMatrix4x4 WorldToView() const;
    Ray RayThrough(QPointF pixel) const;

private:
    QMatrix4x4 _cameraToWorld;
    QPointF _center;
    float _focalLength; // in pixels
};
