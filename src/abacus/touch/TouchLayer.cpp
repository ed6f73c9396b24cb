/*
 * Follows each finger from press to release in stage coordinates and reports presses, drags and
 * releases as signals. A finger starts as a possible tap and becomes a drag once it is
 * DragThreshold away from its press point.
 */
#include "abacus/touch/TouchLayer.h"

#include "engine/scene/Stage.h"

namespace {

/// A child's finger wobbles this much in a tap.
constexpr qreal DragThreshold = 8;

} // namespace

TouchLayer::TouchLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void TouchLayer::touchUngrabEvent()
{
    // The fingers are dropped without pointerUp or dragEnded, and their later events are ignored
    // until a new press.
    _pointers.clear();
}

void TouchLayer::Follow(QPointerEvent& event)
{
    event.accept();
    if (event.type() == QEvent::TouchCancel) {
        _pointers.clear();
        return;
    }
    for (const QEventPoint& point : event.points()) {
        const QPointF position = Stage::Get().mapFromScene(point.scenePosition());
        if (point.state() == QEventPoint::Pressed) {
            _pointers[point.id()] = {position};
            emit pointerDown({point.id(), position});
        } else if (_pointers.contains(point.id())) {
            point.state() == QEventPoint::Released ? Release(point.id(), position) : Move(point.id(), position);
        }
    }
}

void TouchLayer::Move(int id, QPointF position)
{
    Pointer& pointer = _pointers[id];
    const QPointF from = pointer.position;
    // The stored position stays at the press point until the drag starts, so small moves add up:
    // at 3 and 6 nothing is sent, at 9 the drag begins.
    if (position == from || (!pointer.isDragging && QLineF(from, position).length() < DragThreshold))
        return;
    pointer.position = position;

    // A drag counts from the press, or a quick flick would be past its bead before it had begun.
    if (!std::exchange(pointer.isDragging, true)) {
        emit dragBegan({id, from});
        emit dragged({id, from});
    }
    emit dragged({id, position, position - from});
}

void TouchLayer::Release(int id, QPointF position)
{
    // Follow has checked that the id exists, which mapped() needs. The finger is removed before
    // the signals go out, so handlers no longer find it among the pointers.
    const bool wasDragging = _pointers.extract(id).mapped().isDragging;
    emit pointerUp({id, position});
    if (wasDragging)
        emit dragEnded({id, position});
}
