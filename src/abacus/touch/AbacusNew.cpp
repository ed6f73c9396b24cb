/*
 * Turns the touch layer's signals into bead taps, bead drags and clearing swipes. Rays cast from
 * the finger find the bead under it and its point on the abacus plane, and each finger keeps hold
 * of its own bead in _knuckles. During a drag only the beads move; the number is read back from
 * their positions when the drag ends. OnFrame snaps the beads into place once no finger has been
 * down for fixAbacusDelay seconds.
 */
#include "abacus/touch/AbacusNew.h"

#include "abacus/touch/NullifyArea.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Space.h"

namespace School {

namespace {

constexpr float RayLength = 100;

int GetDir(float value)
{
    return value < 0 ? -1 : 1;
}

/// Goes by the places that the rod has noted, since its beads may already show a number.
void LinkBeads(AbacusColumn* rod)
{
    rod->Init();
    const auto& beads = rod->top2bottomItems;
    const float pitch = std::abs(rod->top2bottomPositions[0].y() - rod->top2bottomPositions[1].y());
    for (int slot = 0; slot < AbacusColumn::Slots; ++slot) {
        AbacusKnuckle* bead = beads[slot];
        const float rest = rod->top2bottomPositions[slot].y();
        bead->column = rod;
        bead->offset = pitch;
        bead->startY = rest;
        // The upper bead travels down from its rest and the lower ones up. With a pitch of 1, an
        // upper bead resting at 2 ranges over 2 to 3, and a lower one resting at 6 over 5 to 6.
        bead->posRange = slot == 0 ? RangeFloat(rest, rest + pitch) : RangeFloat(rest - pitch, rest);
        if (slot == 0)
            bead->value = 5;
        if (slot >= AbacusColumn::FirstLowerSlot)
            bead->value = 1;
        // The first lower bead gets no top link, so a push towards the beam ends with it and never
        // reaches the upper bead.
        if (slot > AbacusColumn::FirstLowerSlot) {
            bead->top = beads[slot - 1];
            bead->top->bottom = bead;
        }
    }
}

} // namespace

void AbacusNew::OnCreate()
{
    Input::SetMultiTouch(true);
    _layer = Object().GetComponent<TouchLayer>();
    connect(_layer, &TouchLayer::pointerDown, this, &AbacusNew::OnPointerDown);
    connect(_layer, &TouchLayer::pointerUp, this, &AbacusNew::OnPointerUp);
    connect(_layer, &TouchLayer::dragBegan, this, &AbacusNew::OnBeginDrag);
    connect(_layer, &TouchLayer::dragged, this, &AbacusNew::OnDrag);
    connect(_layer, &TouchLayer::dragEnded, this, &AbacusNew::OnEndDrag);
    Init();
}

void AbacusNew::Init()
{
    for (AbacusColumn* rod : abacusController->abacusColumns)
        LinkBeads(rod);
}

void AbacusNew::OnDisable()
{
    // No frame will come to end a drag.
    _needFix = _clickActive = false;
    if (abacusController)
        abacusController->dragMode = false;
}

void AbacusNew::OnDestroy()
{
    Input::SetMultiTouch(false);
}

void AbacusNew::OnFrame()
{
    if (resultText)
        resultText->SetText(QString::number(abacusController->currentNumber));
    // Any finger or held pointer restarts the wait, so beads do not snap away during a pause in a
    // drag.
    _timer = Input::PointerHeld() || _layer->PointersDown() > 0 ? 0 : _timer + Time::Delta();
    if (_timer >= fixAbacusDelay && (_needFix || abacusController->dragMode)) {
        _needFix = false;
        _timer = 0;
        FixAbacus(true);
    }
}

void AbacusNew::OnPointerDown(const PointerEvent& event)
{
    _timer = 0;
    _clickedKnuckle = GetKnuckleFromRaycast(event.position).first;
    // Only the first finger arms a tap and drops the beads held earlier; a later finger must not
    // make another one lose its bead.
    if (_layer->PointersDown() <= 1) {
        _clickActive = true;
        _knuckles.clear();
    }
}

void AbacusNew::OnPointerUp(const PointerEvent&)
{
    // A tap counts when the last finger lifts, the latest press hit a bead and no drag has begun
    // since the first finger came down.
    if (!_clickedKnuckle || !_clickActive || _layer->PointersDown() > 0)
        return;
    abacusController->dragMode = false;
    abacusController->ClearPaint();
    _clickedKnuckle->OnClick();
}

void AbacusNew::OnBeginDrag(const PointerEvent& event)
{
    fingerDownPosition = static_cast<float>(event.position.x());
    startPointV = GetWorldPosition(event.position);
    // Disarms the tap, because the layer sends pointerUp for a dragging finger too.
    _clickActive = false;
    abacusController->ClearPaint();
}

void AbacusNew::OnDrag(const PointerEvent& event)
{
    abacusController->dragMode = true;
    testMarker.SetPosition(QVector3D(event.position));

    const QVector3D pos = GetWorldPosition(event.position);
    const auto [under, hitPoint] = GetKnuckleFromRaycast(event.position);
    // Move subtracts this again, which puts the bead at the hit point. Once the finger has slid
    // off, the last value lets the bead keep following.
    if (under)
        under->pressPos = pos - hitPoint;
    KnuckleMove(event.pointerId, under, GetAbacusDelta(event), pos);
}

void AbacusNew::KnuckleMove(int pointerId, AbacusKnuckle* under, float yDelta, QVector3D pos)
{
    AbacusKnuckle* held = _knuckles[pointerId];
    // A finger changes beads only on crossing to another rod or the other side of the beam, or on
    // reversing. Otherwise it keeps its bead, which pushes the next one along.
    if (under && (!held || under->IsTop() != held->IsTop() || under->column != held->column ||
                  GetDir(yDelta) != held->LastDeltaDir()))
        _knuckles[pointerId] = under;
    // This moves the bead held before the event; one just picked up waits for the next event. The
    // drag's opening event has no movement and so only picks up.
    if (held && yDelta != 0) {
        held->Move(yDelta, pos);
        _needFix = true;
    }
}

void AbacusNew::OnEndDrag(const PointerEvent& event)
{
    fingerUpPosition = static_cast<float>(event.position.x());
    endPointV = GetWorldPosition(event.position);
    _knuckles.erase(event.pointerId);
    // The number must be read from the beads before the answer is checked. They slide into place
    // later, in OnFrame, unless another finger is still down.
    FixAbacus(false);
    abacusController->CheckAnswer();
    if (_layer->PointersDown() > 0)
        abacusController->AnimateCurrentNumber();
    if (CheckDirectionAndLength())
        NullifyCrossedRods();
}

void AbacusNew::FixAbacus(bool neeedAnim)
{
    for (AbacusColumn* rod : abacusController->abacusColumns)
        rod->UpdateValueFromPos();
    abacusController->NotifyDidgitChange();
    if (neeedAnim) {
        abacusController->dragMode = false;
        abacusController->AnimateCurrentNumber();
    }
}

bool AbacusNew::CheckDirectionAndLength() const
{
    // Only leftward travel is positive: from x 900 to 450 gives 450 and passes a minimum of 400,
    // while any swipe to the right fails.
    return fingerDownPosition - fingerUpPosition > minDistanceSwipe;
}

void AbacusNew::NullifyCrossedRods()
{
    const QVector3D way = endPointV - startPointV;
    // The ray is as long as the swipe, so areas beyond its end are not cleared.
    for (const RaycastHit& hit : Physics::RaycastAll({startPointV, way.normalized()}, way.length())) {
        auto* area = hit.object.GetComponent<NullifyArea>();
        if (area && hit.object.Tag().contains("NullifyArea")) {
            area->Nullify();
            abacusController->dragMode = false;
        }
    }
}

std::optional<RaycastHit> AbacusNew::Cast(QPointF position, const QString& layer) const
{
    const Camera camera = abacusCamera ? Camera(abacusCamera) : Camera::Showing(abacusPlane);
    return Physics::Raycast(camera.ScreenPointToRay(position), RayLength, LayerMask{layer});
}

std::pair<AbacusKnuckle*, QVector3D> AbacusNew::GetKnuckleFromRaycast(QPointF position) const
{
    const RaycastHit hit = Cast(position, "Abacus").value_or(RaycastHit());
    return {hit.object.GetComponent<AbacusKnuckle>(), hit.point};
}

QVector3D AbacusNew::GetWorldPosition(QPointF position) const
{
    return Cast(position, "AbacusPlane").value_or(RaycastHit()).point;
}

/// Positive down the frame, like the rods' y.
float AbacusNew::GetAbacusDelta(const PointerEvent& event) const
{
    const auto height = [this](QPointF position) {
        return Space::ToLocal(abacusPlane, GetWorldPosition(position)).z();
    };
    // Old height less new, since z points up: sinking from 3 to 2.5 gives 0.5.
    return height(event.position - event.delta) - height(event.position);
}

} // namespace School
