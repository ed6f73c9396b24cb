#pragma once

#include "engine/widgets/Widget.h"

/// A coloured area: a card, a backdrop, a patch. Unless `blocking` is off, presses do not pass through it.
class Surface : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SurfaceBase)
    Q_PROPERTY(bool blocking READ IsBlocking WRITE SetBlocking)
    WIDGET_STATE(QColor, color, Color, Theme::Paper())

public:
    Surface() { SetBlocking(true); }

    bool IsBlocking() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocking(bool blocking)
    {
        setAcceptedMouseButtons(blocking ? Qt::AllButtons : Qt::NoButton);
        setAcceptHoverEvents(blocking);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};
