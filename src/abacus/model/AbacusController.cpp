/*
 * Holds the abacus's number and translates between it and the rods. Numbers set by a game become a
 * zero-padded string, whose digits go to the rods; after a click `NotifyDidgitChange` builds
 * `currentNumber` from the rods again. The paint methods work on the same left-to-right rod order,
 * while `AnimateColumn(int)` counts from the right.
 */
#include "abacus/model/AbacusController.h"

#include "abacus/touch/AbacusNew.h"
#include "app/roles/IPanelSwitcher.h"

void AbacusController::OnCreate()
{
    // Here rather than at the start, which for a hidden abacus would undo what a game has asked for meanwhile.
    Init();
    ToggleControllable(false);
}

void AbacusController::OnStart()
{
    if (const auto* panels = Singleton<IPanelSwitcher>::I())
        rHomeworkText = panels->GetPanel(PanelId::Homework).Find("RText");
}

void AbacusController::Init()
{
    for (AbacusColumn* rod : abacusColumns) {
        rod->Init();
        for (AbacusKnuckle* bead : rod->top2bottomItems)
            bead->Init(this);
    }
}

void AbacusController::SetNumber(int number)
{
    currentNumber = number;
    currentNumberStr = GetAbacusString(number);
}

void AbacusController::AnimateNumber(int number)
{
    SetNumber(number);
    for (int column = 0; column < RodCount(); ++column)
        AnimateColumn(column);
}

void AbacusController::AnimateColumn(int column)
{
    if (column < 0 || !Fits(currentNumberStr))
        return;
    // With five rods 42 is "00042", so column 1 reads the 4 at place 3. A string too short for the
    // column, as before the first `SetNumber`, gives a negative place and so a 0.
    const qsizetype place = currentNumberStr.size() - 1 - column;
    AnimateColumn(place < 0 ? 0 : currentNumberStr[place].digitValue(), RodCount() - 1 - column);
}

void AbacusController::AnimateColumn(int number, int index)
{
    if (index >= 0 && index < RodCount())
        abacusColumns[index]->AnimateDigit(number);
}

void AbacusController::ResetAbacus()
{
    // While `dragMode` is set the rods do not slide, so it has to fall for the beads to return.
    dragMode = false;
    currentNumber = 0;
    for (AbacusColumn* rod : abacusColumns)
        rod->AnimateDigit(0);
    ClearPaint();
}

QString AbacusController::GetAbacusString(int number) const
{
    // Padding never shortens, so a number wider than the rods keeps its extra digits and `Fits`
    // can turn it down.
    return QString::number(number).rightJustified(RodCount(), '0');
}

bool AbacusController::Fits(const QString& digits) const
{
    return digits.size() <= RodCount() && !digits.contains('-');
}

void AbacusController::NotifyDidgitChange()
{
    currentNumber = 0;
    // Going from the highest place, rods showing 0, 4 and 2 give 0, then 4, then 42.
    for (const AbacusColumn* rod : abacusColumns)
        currentNumber = currentNumber * 10 + rod->currentDigit;
}

void AbacusController::CheckAnswer()
{
    const bool isRight = currentNumber == correctAnswer;
    emit answerChecked(isRight); // The scene hears first, so that a hint paints over its colours.
    onCheckAnswer(isRight);
}

void AbacusController::Fix()
{
    // Without a helper of this type the cast gives null and nothing happens.
    if (auto* touch = qobject_cast<School::AbacusNew*>(abacusHelper))
        touch->FixAbacus(true);
}

void AbacusController::ToggleControllable(bool isControllable)
{
    Controlable = isControllable;
    for (AbacusColumn* rod : abacusColumns)
        rod->ToggleControllable(isControllable);
    // The touch helper is switched together with the beads, so both ways of input agree with
    // `Controlable`.
    SceneObject(abacusHelper).SetActive(isControllable);
}

void AbacusController::ToggleKnuckles(bool isVisible)
{
    for (AbacusColumn* rod : abacusColumns)
        rod->SetActive(isVisible);
}

void AbacusController::ClearPaint()
{
    for (AbacusColumn* rod : abacusColumns)
        rod->ClearPaint();
}

void AbacusController::PaintNumber(bool wrong)
{
    // For 42 on five rods the first three get the default colour. The number 0 still has one
    // digit, so the units rod is painted.
    const qsizetype leadingRods = RodCount() - QString::number(currentNumber).size();
    const QColor& paint = wrong ? errorMat : coloredMat;
    for (int index = 0; index < RodCount(); ++index)
        abacusColumns[index]->PaintDigit(index < leadingRods ? defaultMat : paint, true);
}

void AbacusController::PaintWrong(int correct, int result, const QColor& color)
{
    if (correct == result) {
        PaintNumber(false);
        return;
    }
    const QString wanted = GetAbacusString(correct);
    const QString given = GetAbacusString(result);
    // Once both strings fit they are exactly as long as the row of rods, so the indexing below
    // stays in range. Otherwise the earlier paint is left alone.
    if (!Fits(wanted) || !Fits(given))
        return;

    const QColor& paint = color.isValid() ? color : errorMat;
    ClearPaint();
    for (int index = 0; index < RodCount(); ++index) {
        const int a = wanted[index].digitValue();
        const int b = given[index].digitValue();
        // For a wanted 7 and a given 4 the upper bead differs and is painted, and so are lower
        // beads 3 and 4, which lie between the two remainders 2 and 4.
        if (a / 5 != b / 5)
            abacusColumns[index]->PaintKnuckle(0, paint);
        for (int bead = std::min(a % 5, b % 5) + 1; bead <= std::max(a % 5, b % 5); ++bead)
            abacusColumns[index]->PaintKnuckle(bead, paint);
    }
}

void AbacusController::PaintLastColumn(const QColor& material)
{
    abacusColumns.back()->Paint(material);
}
