/*
 * Turns a drag into a value between the two ends, and reports it only when the clamped value
 * changes.
 */
#include "engine/widgets/Slider.h"

#include <QCursor>

#include <cmath>

Slider::Slider()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps a flickable parent from taking over the drag.
    setKeepMouseGrab(true);
    setCursor(Qt::PointingHandCursor);
}

void Slider::SetValue(float value)
{
    const float before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before && isComponentComplete()) {
        Q_EMIT moved(Value());
        onValueChanged.Raise(Value());
    }
}

void Slider::SetValueWithoutNotify(float value)
{
    // A scene may give the value before the ends.
    Change(_value, isComponentComplete() ? Clamped(value) : value);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // With a width of 200 and an inset of 10, x = 55 gives 45 / 180 = 0.25. Beyond the inset the
    // fraction leaves 0 to 1, and Clamped brings the value back.
    const double fraction = (event->position().x() - inset) / std::max(width() - 2 * inset, 1.0);
    SetValue(std::lerp(_minValue, _maxValue, float(fraction)));
}

float Slider::Clamped(float value) const
{
    return std::max(_minValue, std::min(wholeNumbers ? std::nearbyint(value) : value, _maxValue));
}
