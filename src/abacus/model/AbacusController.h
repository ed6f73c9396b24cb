#pragma once

#include "abacus/model/AbacusColumn.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"

class IRoomClock;

/// The 3D abacus as the games see it: they set, read and paint its number, and hear when the pupil has moved beads.
/// A number that is negative or wider than the rods leaves the beads as they are.
class AbacusController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// From the highest place to the units.
    SCENE_LIST(AbacusColumn, abacusColumns)
    SCENE_LIST(Label, factorText)
    SCENE_REF(Label, displayText)
    /// Its parent is the mode badge.
    SCENE_REF(Icon, gameModeImage)
    SCENE_VALUE(QString, abacusSprite, {})
    SCENE_VALUE(QString, brainSprite, {})
    SCENE_VALUE(QColor, defaultMat, {})
    SCENE_VALUE(QColor, coloredMat, {})
    SCENE_VALUE(QColor, errorMat, {})
    SCENE_VALUE(QColor, hintMat, {})
    /// An `IRoomClock`, in a room that has one.
    SCENE_REF(Component, timerView)
    /// A `School::AbacusNew`.
    SCENE_REF(Component, abacusHelper)
    SCENE_OBJECT(rText)
    SCENE_LIST(Component, abacusDisplays)
    /// An `ICalculateMode`, in a room that has game settings.
    SCENE_REF(Component, settings)

public:
    using Component::Component;

    void Init();
    int RodCount() const { return static_cast<int>(abacusColumns.size()); }

    /// Moves no bead.
    void SetNumber(int number);
    void AnimateNumber(int number);
    void AnimateCurrentNumber() { AnimateNumber(currentNumber); }
    /// Brings one rod, counted from the right, to its digit of `currentNumberStr`.
    void AnimateColumn(int column);
    /// `index` counts from the left.
    void AnimateColumn(int number, int index);
    void ResetAbacus();
    QString GetAbacusString(int number) const;
    /// Reads `currentNumber` back from the rods.
    void NotifyDidgitChange();
    void CheckAnswer();
    void Fix();

    void ToggleControllable(bool isControllable);
    void ToggleKnuckles(bool isVisible);

    void ClearPaint();
    void PaintNumber(bool wrong);
    /// Paints the beads that must move to turn `result` into `correct`; with `errorMat` unless a colour is given.
    void PaintWrong(int correct, int result, const QColor& color = {});
    void PaintLastColumn(const QColor& material);

    void SetFactor(int factor);
    void SetFactorString(const QString& factorStr);
    void ClearFactor() { SetFactorString({}); }
    void SetNumberString(const QString& text);
    void SetActiveDisplayText(bool toggle);
    void SetDisplay(bool flag);
    /// True when the pupil works on the abacus, false when they count in the mind.
    void SetMode(bool eabacus);
    void HideMode();
    void SetRepeat(bool flag);

    void SetActiveTimerAndGameMode(bool isActiveTimer, bool isActiveMode);
    void HideTimer();
    void SetTime(float currentValue, int maxValue);
    void Pause(bool pause);
    void SetSeqTimer(float value);
    void SetActiveSeqTimer(bool toggle);

    int currentNumber = 0;
    int correctAnswer = 0;
    /// An input on the beads is finished; tells whether the number is `correctAnswer`.
    Event<bool> onCheckAnswer;
    /// A finger holds the beads, so they do not slide.
    bool dragMode = false;
    QString currentNumberStr;
    SceneObject rHomeworkText;
    bool Controlable = false;

signals:
    /// The same report as `onCheckAnswer`, for the scene's bindings, which clearing the subscribers keeps.
    void answerChecked(bool isRight);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool Fits(const QString& digits) const;
    IRoomClock* Clock() const;
    SceneObject ModeBadge() const;
};
