/*
 * Declares a panel that acts as the numpad's submit target and as GuessNumber's display.
 * OnGameStart registers it with the numpad, so it comes before any submit.
 */
#pragma once

#include "app/roles/PanelRoles.h"
#include "engine/core/Component.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/FillBar.h"
#include "exercises/input/INumpadInput.h"

/// The screen of guess-the-number: its menu before a game, and the clock and the answer during one.
class UIGuessNumberPanel : public Component, public INumpadGamePanel, public ISubmitAcceptor
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(genericPanel)
    SCENE_OBJECT(gamePanel)
    SCENE_OBJECT(homeworkBtn)
    SCENE_OBJECT(statBtn)
    SCENE_REF(Field, answerInput)
    SCENE_REF(FillBar, timerImage)

public:
    void InitWithNumpad(const SceneObject& numpadPanel) override;
    void OnGameStart(INumpadInput* input);
    Q_INVOKABLE void OnGameQuit();
    void OnSubmit() override;

    // Takes the played share of the round, from 0 to 1: 15 of 60 seconds arrive as 0.25.
    void SetTimer(float value) const { timerImage->SetFillAmount(value); }
    void ShowRightAnswer() const { answerInput->SetColor(Theme::Leaf()); }
    void ShowWrongAnswer() const { answerInput->SetColor(Theme::Berry()); }

    // Goes through the numpad and not straight to OnSubmit, so typed and tapped answers take the
    // same path.
    Q_INVOKABLE void OnManualSubmit();
    // Strips spaces around a typed answer, while those inside it stay.
    Q_INVOKABLE void OnManualAnswerUpdate() const { answerInput->SetText(answerInput->Text().trimmed()); }
    Q_INVOKABLE static void OnQuitButton();
    Q_INVOKABLE static void OnHomework();
    Q_INVOKABLE static void FeedbackToggle(bool flag);
    Q_INVOKABLE static void GoStat();

protected:
    void OnFrame() override;

private:
    void ShowGame(bool isPlaying) const;
    void ClearAnswer() const;

    /// It lies in the same persistent scene as this panel.
    INumpadInput* numpadInput = nullptr;
    // The pending end of the verdict, held so that OnGameQuit can cancel it.
    RoutineHandle returnCrt;
};
