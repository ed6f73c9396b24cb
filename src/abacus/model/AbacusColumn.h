#pragma once

#include <array>

#include "abacus/model/AbacusKnuckle.h"

/// One rod: its digit, and the sliding and painting of its beads.
class AbacusColumn : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The upper bead, two spacers where it and the first lower bead count, and the four lower beads.
    SCENE_LIST(AbacusKnuckle, top2bottomItems)
    /// The share of its way that a bead would slide in a second, if it kept its pace.
    SCENE_VALUE(float, animSpeed, 10)

public:
    static constexpr int Slots = 7;
    static constexpr int LowerBeads = 4;
    static constexpr int FirstLowerSlot = Slots - LowerBeads;

    using Component::Component;

    /// Notes the slots' places, the first time it is called.
    void Init();
    void ResetCollumn();
    void ResetKeys();
    void ToggleControllable(bool isControllable);

    void AnimateDigit(int n, bool needAnimate = true);
    void UpdateValueFromPos();
    void NotifyClick(const AbacusKnuckle* knuckle);
    /// Takes this rod's digit off the abacus; `num` is the rod's place value.
    void CleanColumn(int num);

    void ClearPaint();
    /// Paints the beads that count in `number`, or all five for 0.
    void PaintDigit(int number, const QColor& mat, bool clear);
    void PaintDigit(const QColor& mat, bool clear) { PaintDigit(currentDigit, mat, clear); }
    /// 0 is the upper bead, 1 to 4 are the lower ones from the beam.
    void PaintKnuckle(int index, const QColor& mat);
    void Paint(const QColor& material) { PaintDigit(9, material, true); }

    int currentDigit = 0;
    QPointer<AbacusController> abacusCtrl;
    std::array<QVector3D, Slots> top2bottomPositions;
    QPointer<AbacusKnuckle> topKnuckle;
    std::array<QPointer<AbacusKnuckle>, LowerBeads> bottomKnnuckles;

protected:
    void OnCreate() override { Init(); }
    void OnFrame() override;

private:
    QVector3D topKeyPosition;
    std::array<QVector3D, LowerBeads> bottomKeysPositions;
    bool animate = false;
};
