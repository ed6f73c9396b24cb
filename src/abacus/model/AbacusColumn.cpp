/*
 * Keeps one rod's digit and turns it into bead positions. `Init` notes where the slots lie,
 * `AnimateDigit` picks a target slot for each bead, and `OnFrame` slides the beads there. A click
 * goes the other way: the digit is read from the beads, changed, and reported to the controller.
 */
#include "abacus/model/AbacusColumn.h"

#include "abacus/model/AbacusController.h"
#include "engine/core/Time.h"

namespace {

/// Nearer than this a bead is put in its place, so that the picture comes to rest.
constexpr float Arrived = 1e-4f;

void Slide(const AbacusKnuckle* bead, QVector3D target, float share)
{
    const QVector3D left = (bead->Object().LocalPosition() - target) * (1 - share);
    bead->Object().SetLocalPosition(left.length() < Arrived ? target : target + left);
}

} // namespace

void AbacusColumn::Init()
{
    // The rod and its controller both call this. A second pass could record beads that have
    // already slid as the slots' places.
    if (abacusCtrl)
        return;
    abacusCtrl = Object().GetComponentInParent<AbacusController>();
    for (int slot = 0; slot < Slots; ++slot)
        top2bottomPositions[slot] = top2bottomItems.at(slot)->Object().LocalPosition();
    ResetCollumn();
    ClearPaint();
}

void AbacusColumn::ResetCollumn()
{
    topKnuckle = top2bottomItems.front();
    std::copy_n(top2bottomItems.begin() + FirstLowerSlot, LowerBeads, bottomKnnuckles.begin());
    ResetKeys();
}

void AbacusColumn::ResetKeys()
{
    for (int slot = 0; slot < Slots; ++slot)
        top2bottomItems[slot]->SetActive(slot == 0 || slot >= FirstLowerSlot);
}

void AbacusColumn::ToggleControllable(bool isControllable)
{
    for (AbacusKnuckle* bead : top2bottomItems)
        bead->SetEnabled(isControllable);
}

void AbacusColumn::AnimateDigit(int n, bool needAnimate)
{
    if (n < 0 || n > 9)
        return;
    // The digit changes at once, while the beads are still on their way. For 7 the upper bead goes
    // to slot 1, the first two lower beads move up to slots 2 and 3, and the others stay in 5 and
    // 6.
    currentDigit = n;
    topKeyPosition = top2bottomPositions[n / 5];
    for (int i = 0; i < LowerBeads; ++i)
        bottomKeysPositions[i] = top2bottomPositions[FirstLowerSlot + i - (i < n % 5 ? 1 : 0)];
    animate = needAnimate;
}

void AbacusColumn::OnFrame()
{
    if (!animate || abacusCtrl->dragMode)
        return;
    // Capped at 1, since a slow frame would otherwise carry the beads beyond their targets.
    const float share = std::min(animSpeed * Time::Delta(), 1.0f);
    Slide(topKnuckle, topKeyPosition, share);
    for (int i = 0; i < LowerBeads; ++i)
        Slide(bottomKnnuckles[i], bottomKeysPositions[i], share);
}

void AbacusColumn::UpdateValueFromPos()
{
    int digit = 0;
    for (const AbacusKnuckle* bead : top2bottomItems)
        digit += bead->GetValue();
    AnimateDigit(digit);
}

void AbacusColumn::NotifyClick(const AbacusKnuckle* knuckle)
{
    UpdateValueFromPos();
    const auto lower = std::ranges::find(bottomKnnuckles, knuckle, &QPointer<AbacusKnuckle>::data);
    if (knuckle == topKnuckle) {
        AnimateDigit((currentDigit + 5) % 10);
    } else if (lower != bottomKnnuckles.end()) {
        const auto beadsAbove = static_cast<int>(lower - bottomKnnuckles.begin());
        // A counting bead is pushed away with those below it, and an idle one brings along those
        // above it. At 7, the first lower bead gives 5 and the third gives 8.
        const bool counts = currentDigit % 5 > beadsAbove;
        AnimateDigit(currentDigit / 5 * 5 + beadsAbove + (counts ? 0 : 1));
    }
    abacusCtrl->NotifyDidgitChange();
}

void AbacusColumn::CleanColumn(int num)
{
    // Must come before `AnimateDigit`, which sets `currentDigit` to 0. A 3 on the hundreds rod
    // takes off 300.
    abacusCtrl->currentNumber -= num * currentDigit;
    AnimateDigit(0);
}

void AbacusColumn::ClearPaint()
{
    for (const AbacusKnuckle* bead : top2bottomItems)
        bead->Clear(abacusCtrl->defaultMat);
}

void AbacusColumn::PaintDigit(int number, const QColor& mat, bool clear)
{
    if (clear)
        ClearPaint();
    // A 0 is painted as 9, which covers all five beads. For 7 the upper bead and the first two
    // lower ones are painted.
    const int painted = number == 0 ? 9 : number;
    if (painted > 4)
        PaintKnuckle(0, mat);
    for (int index = 1; index <= painted % 5; ++index)
        PaintKnuckle(index, mat);
}

void AbacusColumn::PaintKnuckle(int index, const QColor& mat)
{
    if (index == 0)
        topKnuckle->Paint(mat);
    else if (index >= 1 && index <= LowerBeads)
        bottomKnnuckles[index - 1]->Paint(mat);
}
