/*
 * Turns taps and finger positions into bead movement along one rod. A dragged bead is clamped to
 * its own range and then pushes overlapping neighbours ahead of it, while a tap is handed to the
 * column.
 */
#include "abacus/model/AbacusKnuckle.h"

#include "abacus/model/AbacusColumn.h"
#include "abacus/model/AbacusController.h"
#include "engine/world/Renderer.h"
#include "engine/world/Space.h"

namespace {

constexpr float ReportDelay = 0.5f;
constexpr float TouchingTolerance = 0.001f;

} // namespace

void AbacusKnuckle::Init(AbacusController* controller)
{
    abacus = controller;
}

int AbacusKnuckle::GetValue() const
{
    const float end = Y() > posRange.Center() ? posRange.max : posRange.min;
    // Exact comparison needs startY to equal one end of posRange exactly. With a range of 5 to 6
    // and a start of 6, a bead at 5.4 counts and one at 5.6 gives 0.
    return end == startY ? 0 : value;
}

void AbacusKnuckle::OnClick()
{
    if (!IsEnabled() || !column)
        return;
    column->NotifyClick(this);
    StopAllRoutines();
    Invoke(Action(abacus.data(), &AbacusController::CheckAnswer), ReportDelay);
}

void AbacusKnuckle::Move(float yDelta, QVector3D pos)
{
    Move(pos - pressPos);
    if (yDelta == 0)
        return;
    _lastDelta = yDelta;
    MoveNerear(yDelta);
}

void AbacusKnuckle::Move(QVector3D position)
{
    SetY(Space::ToLocal(Object().Parent(), position).y());
}

bool AbacusKnuckle::CheckDistance(const AbacusKnuckle* knuckle) const
{
    // The tolerance keeps beads that merely touch from counting as overlapping: with an offset of
    // 1, a distance of 1 fails and 0.9 passes.
    return Object().LocalPosition().distanceToPoint(knuckle->Object().LocalPosition()) + TouchingTolerance <= offset;
}

void AbacusKnuckle::Paint(const QColor& material) const
{
    Renderer(Object()).SetTint(material);
}

void AbacusKnuckle::SetY(float y)
{
    QVector3D position = Object().LocalPosition();
    position.setY(std::clamp(y, posRange.min, posRange.max));
    Object().SetLocalPosition(position);
}

void AbacusKnuckle::MoveNerear(float yDelta)
{
    AbacusKnuckle* neighbour = yDelta > 0 ? bottom : top;
    if (!neighbour || !CheckDistance(neighbour))
        return;
    neighbour->SetY(Y() + std::copysign(offset, yDelta));
    // The push runs down the chain until a gap or the last bead ends it.
    neighbour->MoveNerear(yDelta);
}
