#pragma once

#include "abacus/classroom/ClassroomRoles.h"
#include "abacus/model/AbacusController.h"
#include "app/props/Clickable.h"
#include "engine/widgets/Field.h"
#include "exercises/chalkboard/ExampleRules.h"

/// The classroom's chalk board. The pupil writes an example, watches the hands solve it, and writes the result.
class SchoolBoard : public Clickable, public ISchoolBoard
{
    Q_OBJECT
    QML_ELEMENT
    /// The invitations for a pupil and for a guest.
    SCENE_OBJECT(startText)
    SCENE_OBJECT(startGuestText)
    SCENE_REF(Field, exampleField)
    SCENE_REF(Field, resultField)
    SCENE_OBJECT(equalSignText)
    SCENE_VALUE(QColor, correctColor, {})
    SCENE_VALUE(QColor, incorrectColor, {})
    SCENE_VALUE(QColor, typingColor, {})
    SCENE_REF(AbacusController, abacus)
    /// Which field the number pad writes into, if any.
    VIEW_STATE(bool, typingExample, TypingExample, false)
    VIEW_STATE(bool, typingResult, TypingResult, false)

public:
    /// The classroom's; null in any other scene.
    static SchoolBoard* InRoom();

    void Init() override;
    void SetAllowedNumbers(const QString& numbersStr, int capacity) override;

    Q_INVOKABLE void OnExampleValueChanged(const QString& val);
    Q_INVOKABLE void OnResultValueChange(const QString& val);
    Q_INVOKABLE void TypeResult();
    Q_INVOKABLE void Answered(bool isCorrect);

    /// Takes what the pupil wrote into one of the two fields. The callback learns whether the input may close.
    void Submit(Field* input, const Callback<bool>& submitCallback);
    /// Demonstrates a lesson's example; the lesson goes on when the hands have finished.
    void Submit(const QString& text, bool setFirst, bool nullify);

Q_SIGNALS:
    void viewChanged();

protected:
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;
    void Clicked(const PressedObjects& components) override;

private:
    enum class ProcessType { SchoolBoard = 0, Lesson = 1 };

    void SetMultiplicators();
    void ToggleBoardWork(bool isActivatable);
    void EditExample();
    void ActivateInput(Field* field);
    void SetActiveField(const Field* field);
    void SubscribeToAnimation(bool enabled, ProcessType process);
    void FinishedAnimating();

    void SubmitExample(const Callback<bool>& submitCallback);
    void SubmitResult(const Callback<bool>& submitCallback);
    Routine Praise();
    Routine ShowAgain();

    void DemonstratePair(const ChalkExample& example, bool setFirst, bool nullify);
    void DemonstrateChain(int count, bool setFirst, bool nullify);

    ExampleRules _rules;
    int exampleResult = 0;
    /// Owns the lesson's wait for the end of a demonstration, apart from the board's own.
    Lifetime _lessonWait;
};
