#pragma once

#include <QVector3D>

#include <optional>

/// A half-line in the world; `direction` has length 1.
struct Ray
{
    QVector3D origin;
    QVector3D direction{0, 0, -1};

    QVector3D GetPoint(float distance) const { return origin + direction * distance; }

    /// How far along the ray a plane is met: negative behind the origin, nothing when they are parallel.
    std::optional<float> DistanceToPlane(QVector3D point, QVector3D normal) const
    {
        const float approach = QVector3D::dotProduct(direction, normal);
        if (qFuzzyIsNull(approach))
            return std::nullopt;
        return QVector3D::dotProduct(point - origin, normal) / approach;
    }
};
