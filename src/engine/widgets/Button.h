#pragma once

#include "engine/widgets/Label.h"

/// Something to press. `ButtonBase` alone takes any looks; `Button` and `RoundButton` are the usual ones.
class Button : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY changed)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY changed)
    WIDGET_STATE(QColor, color, Color, Theme::Persimmon())
    WIDGET_STATE(QString, icon, IconName, {})
    /// Marks the chosen one of several.
    WIDGET_STATE(bool, selected, Selected, false)
    /// Off, the button keeps its colours while it is not interactable.
    WIDGET_STATE(bool, dimsWhenDisabled, DimsWhenDisabled, true)
    /// Off, the button neither lights up, sinks nor dims by itself: its face shows `faceColor`, which another
    /// component fades.
    WIDGET_STATE(bool, tinted, Tinted, true)
    Q_PROPERTY(QColor faceColor READ FaceColor WRITE SetFaceColor NOTIFY changed)
    /// How long a change of colour takes, in real seconds.
    SCENE_VALUE(float, fadeDuration, 0.1f)
    SCENE_REF(Label, caption)

public:
    Button();

    QString Text() const { return caption ? caption->Text() : QString(); }
    void SetText(const QString& text);

    bool IsPressed() const { return _pressed; }
    /// The face's colour while the button does not tint itself; its own colour until one is set.
    QColor FaceColor() const { return _faceColor.isValid() ? _faceColor : Color(); }
    void SetFaceColor(const QColor& faceColor) { Change(_faceColor, faceColor); }
    QColor PressedColor() const { return Color().darker(128); }
    bool IsHovered() const { return _hovered; }
    /// As if the user had clicked: nothing happens while the button is hidden or not interactable.
    Q_INVOKABLE void Click();

    Event<> onClick;
    Event<> onPress;
    /// Follows every press, also one that ends outside.
    Event<> onRelease;

Q_SIGNALS:
    void clicked();

protected:
    virtual void Activate();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent*) override { Change(_hovered, true); }
    void hoverLeaveEvent(QHoverEvent*) override { Change(_hovered, false); }

private:
    QColor _faceColor;
    bool _held = false;
    bool _pressed = false;
    bool _hovered = false;
};
