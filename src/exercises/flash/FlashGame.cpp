/*
 * Holds the round's data and the steps that the strategies have in common. Judge fills in the
 * verdict fields that subclasses read when they record a result, so it has to run first;
 * CountExercise belongs to the later step, RestConfirmAnswer.
 */
#include "exercises/flash/FlashGame.h"

#include "app/session/Session.h"
#include "exercises/board/BoardController.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/rounds/Reactions.h"
#include "exercises/rounds/Replay.h"
#include "exercises/settings/GameSettings.h"
#include "foundation/text/Numbers.h"

void FlashGame::Init(const GameArgs& args)
{
    round = std::any_cast<FlashInit>(args);
}

void FlashGame::OnInterrupt()
{
    Session::I()->PlayingStopped();
}

void FlashGame::Judge(const FlashAnswer& answer, bool showRightAnswer)
{
    Reactions::LookAtGrandpa();
    const std::optional<int> given = Numbers::ParseInt(round.answerInput->Text());
    localNextCorrectAnswer = answer.correctAnswer;
    inputAnswerInt = given.value_or(-1);
    // Compares the optional, not `inputAnswerInt`: when the right answer is -1, an unreadable text
    // is still wrong.
    isRight = given == answer.correctAnswer;

    const std::optional<int> shown = showRightAnswer ? answer.correctAnswer : given;
    round.boardCtrl->SetNumberString(shown ? QString::number(*shown) : "?");
    round.boardCtrl->SetVerdict(isRight);
}

bool FlashGame::CountExercise(int& gameCount) const
{
    Session::I()->PlayingStopped();
    --gameCount;
    UIKelintaPanel::I()->GamePlayed();
    round.boardCtrl->ShowContent(false);
    if (gameCount > 0)
        round.host->NextGame();
    return gameCount <= 0;
}
