/*
 * Turns a `HandAction` into a gliding carrier, a finger clip and sliding beads. `ToActionMove`
 * marks the hand busy and schedules `StartMove`, which sets the carrier's target and plays the
 * clip; timers started by `Play` move the beads and then call `EndMove`. `OnFrame` brings the
 * carrier to `parentTarget` meanwhile. `Init` must come first, as it supplies the abacus, the
 * animator and the rod spacing.
 */
#include "abacus/hands/Hand.h"

#include "abacus/hands/Hands.h"
#include "engine/core/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Space.h"

namespace AR {

namespace {

constexpr float FadeShare = 0.2f;
/// The fingers reach the beads after this part of a clip.
constexpr float PushDivisor = 2.5f;
constexpr float RodReached = 0.01f;

} // namespace

QString Hand::MoveName(const HandAction& action)
{
    if (action.reset)
        return "slide";
    QStringList parts;
    if (action.top != 0)
        parts << (action.top > 0 ? "plus_5" : "minus_5");
    // The figure counts the beads on the side that the finger pushes towards, which tells the bead to touch.
    if (action.bottom > 0)
        parts << QStringLiteral("plus_%1").arg(action.newBottomNumber);
    // With one lower bead left counting, three lie on the far side, so the name is "minus_3".
    if (action.bottom < 0)
        parts << QStringLiteral("minus_%1").arg(AbacusColumn::LowerBeads - action.newBottomNumber);
    return parts.join('_');
}

void Hand::Init(Hands* pair)
{
    hands = pair;
    abacus = pair->abacus;
    animator = Object().GetComponent<Animator>();
    handType = isRight ? HandType::Right : HandType::Left;
    handPrefix = isRight ? "r_hand_" : "l_hand_";
    // The distance between the top beads of two neighbouring rods is the carrier's stride from rod
    // to rod, so the abacus needs at least two rods.
    const auto firstSlot = [this](int rod) {
        return abacus->abacusColumns[rod]->top2bottomItems[0]->Object().Position();
    };
    offsetColumn = firstSlot(1).distanceToPoint(firstSlot(0));
}

Hand* Hand::Another() const
{
    return isRight ? hands->leftHand : hands->rightHand;
}

void Hand::OnFrame()
{
    const QVector3D way = parentTarget - Carrier().LocalPosition();
    const float stride = hands->speed * Time::Delta();
    // The last stride lands exactly on the target, so the carrier neither overshoots nor trembles
    // around it.
    Carrier().SetLocalPosition(way.length() <= stride ? parentTarget
                                                      : Carrier().LocalPosition() + way.normalized() * stride);
    if (animate && handAction && handAction->reset)
        ClearPassedRods();
}

/// Every rod that the fingertip has reached, not just the nearest: a slow frame may carry it past several.
void Hand::ClearPassedRods() const
{
    for (AbacusColumn* rod : abacus->abacusColumns)
        if (Space::ToLocal(rod->Object(), finger.Position()).x() < RodReached)
            rod->AnimateDigit(0);
}

void Hand::ToActionMove(const HandAction& action, float delay, bool reportEnd)
{
    StopAllRoutines(); // The end of a final pose must not end this move.
    handAction = action;
    isEndMoveEvent = reportEnd;
    // Set before the delay runs out, so that `Column` and `IsMoving` already count the hand as
    // busy while it waits.
    animate = true;
    Invoke([this] { StartMove(); }, delay);
}

void Hand::StartMove()
{
    parentTarget = startPosition;
    if (!handAction->reset) {
        // Each hand rests at its own end, so the right one counts rods from the units and the left
        // one from the highest place. With five rods and column 1, the right hand goes one rod to
        // the left and the left hand three to the right.
        const int rodsAway = isRight ? -handAction->column : abacus->RodCount() - 1 - handAction->column;
        const float inwards = handAction->isRight ? -hands->horizontalOffset : hands->horizontalOffset;
        parentTarget += QVector3D(offsetColumn * static_cast<float>(rodsAway) + inwards, hands->verticalOffset, 0);
    }
    // A slide passes false, because there the fingertip clears the rods in `OnFrame` and no single
    // column follows the clip.
    Play(
        Hands::AnimationNameToFbxName(handPrefix, handPrefix + MoveName(*handAction)), [this] { EndMove(); },
        !handAction->reset);
}

void Hand::EndMove()
{
    // Both lines come before the report, since its listener may give this hand a new move at once,
    // and a later `animate = false` would mark that move as idle.
    animate = false;
    parentTarget = startPosition;
    if (isEndMoveEvent)
        onEndMove(0, false);
}

void Hand::Play(const QString& stateName, std::function<void()> action, bool abacusAnimation)
{
    currentStateName = stateName;
    const float length = animator->Length(stateName);
    animator->CrossFade(stateName, FadeShare * length);
    // In a clip of 2 seconds the beads start after 0.8 and `action` runs after 2. The digit is
    // read from the controller only when the beads start, so the new number must be set there by
    // then.
    if (abacusAnimation && handAction)
        Invoke([this, column = handAction->column] { abacus->AnimateColumn(column); }, length / PushDivisor);
    Invoke(std::move(action), length);
}

void Hand::Move3()
{
    // A hand that has played nothing yet, or is already in its final pose, only glides home.
    if (!currentStateName.isEmpty() && !currentStateName.contains("final_pose"))
        Play(
            handPrefix + "final_pose", [this] { animate = false; }, false);
    parentTarget = startPosition;
}

void Hand::ToStart()
{
    // Stopping comes first, or it would also cancel the final pose that `Move3` schedules. A move
    // cut short here does not report its end.
    StopAllRoutines();
    Move3();
    animate = false;
}

void Hand::ToRelativeParentPosition(QVector3D shift) const
{
    // `parentTarget` stays as it was, so an enabled hand glides back from the shifted place.
    Carrier().SetLocalPosition(Carrier().LocalPosition() + shift);
}

} // namespace AR
