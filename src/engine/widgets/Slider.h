#pragma once

#include "engine/widgets/Widget.h"

/// A number between two ends, set by dragging a bead.
class Slider : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float fraction READ Fraction NOTIFY changed)
    WIDGET_STATE(float, minValue, MinValue, 0)
    WIDGET_STATE(float, maxValue, MaxValue, 1)
    WIDGET_STATE(QColor, color, Color, Theme::Persimmon())
    SCENE_VALUE(bool, wholeNumbers, false)
    /// How far from each end the bead's centre stays.
    SCENE_VALUE(float, inset, 0)

public:
    Slider();

    float Value() const { return Clamped(_value); }
    /// Raises the change event, as a drag does.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Fraction() const { return _maxValue > _minValue ? (Value() - _minValue) / (_maxValue - _minValue) : 0; }

    Event<float> onValueChanged;
    Event<> onRelease;

Q_SIGNALS:
    void moved(float value);

protected:
    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { onRelease.Raise(); }

private:
    float Clamped(float value) const;

    float _value = 0;
};
