#pragma once

#include "engine/core/Component.h"

#include <QColor>

/// Fills the item that carries it with slices, clockwise from the top.
class UIPieChart : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// One slice: an Arc, or any item with its properties `color` and `to`.
    SCENE_TEMPLATE(sprite)

public:
    /// `part` is a share of the circle, from 0 to 1. The slice starts where the one before it ended.
    Q_INVOKABLE void AddPart(float part, const QColor& color);
    Q_INVOKABLE void ResetChart();

private:
    struct Part
    {
        float angle;
        SceneObject image;
    };

    std::vector<Part> parts;
};
