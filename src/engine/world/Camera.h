#pragma once

#include <QPointF>
#include <QSizeF>

#include "engine/core/SceneObject.h"
#include "engine/world/Ray.h"

/// A weak handle on a `WorldCamera`. Screen points are in stage units, like the pointer's position.
class Camera
{
public:
    Camera() = default;
    explicit Camera(SceneObject object) : _object(std::move(object)) {}
    /// The camera through which a node is seen.
    static Camera Showing(const SceneObject& node);

    explicit operator bool() const;
    const SceneObject& Object() const { return _object; }

    Ray ScreenPointToRay(QPointF point) const;
    /// Nothing for a point behind the camera.
    std::optional<QPointF> WorldToScreenPoint(QVector3D point) const;

    /// Keeps a picture of these proportions wholly in view: on a narrower screen the view grows taller.
    void Overscan(QSizeF sensorSize) const;

private:
    SceneObject _object;
};
