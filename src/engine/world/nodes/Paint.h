#pragma once

#include <QColor>
#include <QVector3D>
#include <QVector4D>

#include <cmath>

/// What is laid over the own colours of a surface, in linear light.
struct Paint
{
    QVector4D tint{1, 1, 1, 1};
    QVector3D glow;

    static QVector4D ToLinear(const QColor& color)
    {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return {linear(color.redF()), linear(color.greenF()), linear(color.blueF()), color.alphaF()};
    }

    void Add(const QColor& moreTint, const QColor& moreGlow)
    {
        tint *= ToLinear(moreTint);
        glow += ToLinear(moreGlow).toVector3D();
    }
};
