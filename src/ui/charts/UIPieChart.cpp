/*
 * Builds a pie from slices, each rotated by the sum of those before it.
 */
#include "ui/charts/UIPieChart.h"

#include <QQuickItem>

void UIPieChart::AddPart(float part, const QColor& color)
{
    const SceneObject slice = SceneObject::Instantiate(sprite, Object(), {{"color", color}, {"to", part}});
    if (!slice.Item())
        return;
    float start = 0;
    // Angles are in degrees: after shares of 0.25 and 0.5, the next slice starts at 270.
    for (const Part& earlier : parts)
        start += earlier.angle;
    slice.SetName(color.name());
    slice.Item()->setRotation(start);
    parts.push_back({part * 360, slice});
}

void UIPieChart::ResetChart()
{
    for (const Part& part : std::exchange(parts, {}))
        part.image.Destroy();
}
