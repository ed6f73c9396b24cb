// What the grandpa does with his hands while a clip plays.
#include "abacus/character/KelintaAnimator.h"

#include "abacus/character/StaffController.h"
#include "abacus/character/TableManager.h"
#include "engine/tween/Tween.h"
#include "engine/world/Animator.h"

namespace {

/// The hand stays this far above what the chopsticks pick up.
constexpr QVector3D Hover{0, 0.25f, 0};
constexpr int ReachPasses = 4;

/// Turns the elbow and the shoulder by turns, each so that the hand comes nearer to the goal.
void Reach(const SceneObject& hand, const QVector3D& goal)
{
    // Turning the second joint spoils the aim of the first, so the pair is repeated: four passes
    // make eight turns in a call.
    for (int pass = 0; pass < ReachPasses; ++pass) {
        // The hand needs two joints above it; the nearer one turns first.
        for (const SceneObject& joint : {hand.Parent(), hand.Parent().Parent()}) {
            const QVector3D pivot = joint.Position();
            // Swings the joint by the shortest arc from its direction to the hand onto its
            // direction to the goal. The hand's position is read anew each time, because the
            // previous turn has moved it.
            joint.SetRotation(QQuaternion::rotationTo(hand.Position() - pivot, goal - pivot) * joint.Rotation());
        }
    }
}

} // namespace

void KelintaAnimator::OnLateFrame()
{
    // The clip's own curve says how strongly the hand is pulled. Without an animator or a queue
    // the weight is 0 and the arm is left alone.
    const float weight = animator && PlayingQueue() ? animator->Curve("LeftHandIK") : 0;
    if (weight <= 0 || !leftHand)
        return;
    // The goal is a blend: at weight 0.5 it lies halfway between where the hand is now and the
    // target.
    Reach(leftHand, Tween::Mix(leftHand.Position(), leftHandIKPosition, weight));
    // Follows Reach, since turning the joints above the hand turns the hand as well.
    leftHand.SetRotation(Tween::Mix(leftHand.Rotation(), Object().Rotation(), weight));
}

void KelintaAnimator::OnKeyFrame(const QString& name)
{
    // A downloaded clip can reach these and nothing else.
    static const std::map<QString, void (KelintaAnimator::*)()> handlers{
        {"SetSticksPosition", &KelintaAnimator::SetSticksPosition},
        {"TakeSticks", &KelintaAnimator::TakeSticks},
        {"SetRollPosition", &KelintaAnimator::SetRollPosition},
        {"TakeRoll", &KelintaAnimator::TakeRoll},
        {"SetBowlPosition", &KelintaAnimator::SetBowlPosition},
        {"ApplySauce", &KelintaAnimator::ApplySauce},
        {"SwallowSushi", &KelintaAnimator::SwallowSushi},
        {"PutDownSticks", &KelintaAnimator::PutDownSticks},
        {"AttachStaff", &KelintaAnimator::AttachStaff},
        {"DetachStaff", &KelintaAnimator::DetachStaff},
        {"HappyTop", &KelintaAnimator::HappyTop},
    };
    // A name that is not in the table is ignored.
    if (const auto handler = handlers.find(name); handler != handlers.end())
        (this->*handler->second)();
}

void KelintaAnimator::SetSticksPosition()
{
    // Uses the place saved when the table started. Without a table the previous target is kept.
    if (const auto* table = TableManager::I())
        leftHandIKPosition = table->SticksPosition + Hover;
}

void KelintaAnimator::TakeSticks()
{
    sticks.SetActive(true);
    if (const auto* table = TableManager::I())
        table->HideSticks();
}

void KelintaAnimator::SetRollPosition()
{
    // Aims at the last roll shown, so it belongs before TakeRoll, which lowers the count and so
    // moves that target.
    if (const auto* table = TableManager::I())
        leftHandIKPosition = table->IKSushiPosition() + Hover;
}

void KelintaAnimator::TakeRoll()
{
    roll.SetActive(true);
    if (auto* table = TableManager::I())
        table->DecrementSushiList();
}

void KelintaAnimator::SetBowlPosition()
{
    if (const auto* table = TableManager::I())
        leftHandIKPosition = table->IKBowlPosition() + Hover;
}

void KelintaAnimator::PutDownSticks()
{
    sticks.SetActive(false);
    if (const auto* table = TableManager::I())
        table->ShowSticks();
}

void KelintaAnimator::AttachStaff()
{
    if (staff)
        staff->SetVisibility(true);
}

void KelintaAnimator::DetachStaff()
{
    // Hides the staff only; it stays attached to its grip.
    if (staff)
        staff->SetVisibility(false);
}

void KelintaAnimator::HappyTop()
{
    if (staff)
        staff->FireworksExplosion();
}
