/*
 * Converts between world points and view pixels with a pinhole model: a camera pose without scale,
 * the view's centre and a focal length in pixels. For a view 1080 high and an angle of 90 degrees
 * that length is 540 / tan 45° = 540. The half height is held at 1 or more, so an empty view does
 * not give a focal length of zero.
 */
#include "engine/world/view/Projection.h"

#include <QtMath>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>

Projection::Projection(const QQuick3DPerspectiveCamera& camera, QSizeF viewSize)
    : _center(viewSize.width() / 2, viewSize.height() / 2),
      _focalLength(std::max(static_cast<float>(_center.y()), 1.0f) /
                   std::tan(qDegreesToRadians(camera.fieldOfView()) / 2))
{
    _cameraToWorld.translate(camera.scenePosition());
    _cameraToWorld.rotate(camera.sceneRotation());
}

QMatrix4x4 Projection::WorldToView() const
{
    const auto x = static_cast<float>(_center.x());
    // With focal length f, the camera-space point (1, 1, -2) gives w = 2 and, after division by w,
    // the pixel (x + f/2, y - f/2).
    const auto y = static_cast<float>(_center.y());
    // clang-format off
    const QMatrix4x4 lens(_focalLength, 0,             -x, 0,
                          0,            -_focalLength, -y, 0,
                          0,            0,              0, 0,
                          0,            0,             -1, 0);
    // clang-format on
    return lens * _cameraToWorld.inverted();
}

Ray Projection::RayThrough(QPointF pixel) const
{
    // Pixels count downwards and the camera's Y points up, hence the swapped subtraction for y.
    const QVector3D toPixel(static_cast<float>(pixel.x() - _center.x()), static_cast<float>(_center.y() - pixel.y()),
                            -_focalLength);
    return {_cameraToWorld.map(QVector3D()), _cameraToWorld.mapVector(toPixel).normalized()};
}
