#pragma once

#include "engine/core/Owner.h"
#include "ui/kit/pointer/PointerEvent.h"

#include <QQuickItem>

/// An item that the pointer can hit. Each kind of event goes to the nearest object, from this one upwards, whose
/// components handle that kind. A release gives "up", and then either a click or the end of a drag.
class PointerArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// How far a press has to move to become a drag.
    static constexpr double DragThreshold = 10;

    PointerArea();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { EndPress(false); }
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    /// False when nobody handles that kind.
    template <class Handler>
    bool Send(void (Handler::*handle)(const PointerEvent&), const PointerEvent& event);
    void ReportMovement();
    void EndPress(bool inside);

    Lifetime _press;
    PointerEvent _reported;
    QPointF _pressPosition;
    QPointF _position;
    bool _held = false;
    bool _dragging = false;
};
