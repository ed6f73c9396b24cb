#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <numeric>
#include <vector>

namespace VectorUtils {

inline QVector3D CenterOfVectors(const std::vector<QVector3D>& vectors)
{
    const QVector3D sum = std::accumulate(vectors.begin(), vectors.end(), QVector3D());
    return vectors.empty() ? sum : sum / float(vectors.size());
}

inline QVector3D CenterOfVectors(QVector3D point1, QVector3D point2)
{
    return CenterOfVectors(std::vector{point1, point2});
}

inline QVector3D SetX(QVector3D vector, float value)
{
    return {value, vector.y(), vector.z()};
}
inline QVector3D SetY(QVector3D vector, float value)
{
    return {vector.x(), value, vector.z()};
}
inline QVector3D SetZ(QVector3D vector, float value)
{
    return {vector.x(), vector.y(), value};
}

/// The Euler angles, in degrees, of the shortest turn from straight up to the direction from `from` to `to`.
inline QVector3D CalculateAngle(QVector3D from, QVector3D to)
{
    return QQuaternion::rotationTo({0, 1, 0}, to - from).toEulerAngles();
}

} // namespace VectorUtils
