/*
 * Translates Qt's mouse and hover events into PointerEvents in stage units and sends them up the
 * scene to the first object that handles them. Mouse moves only store a position; ReportMovement
 * compares it once a frame with the last one reported and turns the difference into a drag. A
 * release or a lost grab ends the press through EndPress.
 */
#include "ui/kit/pointer/PointerArea.h"

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Stage.h"

namespace {

QPointF OnStage(const QSinglePointEvent* event)
{
    return Stage::Get().mapFromScene(event->scenePosition());
}

} // namespace

PointerArea::PointerArea()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

// All enabled handlers of one object get the event, and the climb ends after that object. Disabled
// ones do not count, so the event passes them on its way up.
template <class Handler>
bool PointerArea::Send(void (Handler::*handle)(const PointerEvent&), const PointerEvent& event)
{
    bool handled = false;
    for (SceneObject object = this; object && !handled; object = object.Parent()) {
        for (Component* component : object.GetComponents<Component>()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler && component->IsActiveAndEnabled()) {
                handled = true;
                Guarded([&] { (handler->*handle)(event); });
            }
        }
    }
    return handled;
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    _held = true;
    _pressPosition = _position = OnStage(event);
    // The starting point for the first movement, which is measured from the press.
    _reported = {_position, {}, this};
    // Once a frame, so that a fling's speed does not depend on how often the mouse reports.
    FrameLoop::OnFrame().Subscribe(_press, [this] { ReportMovement(); });
    Send(&IPointerPressHandler::OnPointerDown, _reported);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    _position = OnStage(event);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    _position = OnStage(event);
    // Reports what moved since the last frame, so that the end of the drag carries the final
    // movement.
    ReportMovement();
    EndPress(contains(event->position()));
}

void PointerArea::hoverEnterEvent(QHoverEvent* event)
{
    Send(&IPointerEnterHandler::OnPointerEnter, {OnStage(event), {}, this});
}

void PointerArea::hoverLeaveEvent(QHoverEvent* event)
{
    Send(&IPointerExitHandler::OnPointerExit, {OnStage(event), {}, this});
}

void PointerArea::ReportMovement()
{
    // Without movement _reported keeps its delta, so a drag that ends after a pause still gives
    // its last real movement.
    if (!_held || _position == _reported.position)
        return;
    _reported = {_position, _position - _reported.position, this};
    // Stays false when nobody handles drags, so that such a press can still end as a click. The
    // distance is taken from the press: steps of 6 and 5 in one direction make 11 and start the
    // drag.
    if (!_dragging && QLineF(_pressPosition, _position).length() >= DragThreshold)
        _dragging = Send(&IDragHandler::OnBeginDrag, {_pressPosition, {}, this});
    if (_dragging)
        Send(&IDragHandler::OnDrag, _reported);
}

void PointerArea::EndPress(bool inside)
{
    // A release and the loss of the grab can both come for one press; the second finds _held
    // cleared and sends nothing.
    if (!std::exchange(_held, false))
        return;
    _press.Renew();
    setKeepMouseGrab(false);
    Send(&IPointerPressHandler::OnPointerUp, _reported);
    if (std::exchange(_dragging, false))
        Send(&IDragHandler::OnEndDrag, _reported);
    else if (inside)
        Send(&IPointerClickHandler::OnPointerClick, _reported);
}
