/*
 * Collects points and other boxes into one box, starting from an inside-out state that the first
 * point replaces on all axes.
 */
#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <algorithm>
#include <limits>

/// An axis-aligned box that grows around what is added to it; empty at first.
struct Bounds
{
    static constexpr float Far = std::numeric_limits<float>::max();

    // With the minimum above the maximum, the first point becomes both, without a special case.
    QVector3D min{Far, Far, Far};
    QVector3D max{-Far, -Far, -Far};

    // One axis is enough, because Add always widens all three.
    bool IsEmpty() const { return min.x() > max.x(); }
    QVector3D Center() const { return IsEmpty() ? QVector3D() : (min + max) / 2; }
    QVector3D Size() const { return IsEmpty() ? QVector3D() : max - min; }

    void Add(QVector3D point)
    {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
    }

    void Add(const Bounds& other, const QMatrix4x4& transform = {})
    {
        // The corners of an empty box lie at the float limits and would blow this one up.
        if (other.IsEmpty())
            return;
        // All eight corners are needed, since a turned box no longer follows the axes: one from -1
        // to 1, turned by 45 degrees about y, reaches about 1.41 along x.
        for (const float x : {other.min.x(), other.max.x()})
            for (const float y : {other.min.y(), other.max.y()})
                for (const float z : {other.min.z(), other.max.z()})
                    Add(transform.map(QVector3D(x, y, z)));
    }
};
