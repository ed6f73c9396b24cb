/*
 * Plays rounds of guess-the-number against the clock. OnStartGame packs its arguments for Preset,
 * which sets up the strategy and lets PrepareGame reset the scores and show the first number. From
 * then on OnFrame moves the clock while OnSubmitAnswer judges an answer and draws the next number
 * at once. When time runs out, EndGame closes the screen, reacts to the score, stores it and
 * reports it through the return action.
 */
#include "exercises/guess/GuessNumber.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/model/AbacusController.h"
#include "app/camera/SceneCamera.h"
#include "app/popups/PopupController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/guess/UIGuessNumberPanel.h"
#include "exercises/rounds/ActiveCallbacks.h"
#include "exercises/rounds/GuessNumberStandardGame.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "foundation/stats/DBManager.h"
#include "foundation/text/Numbers.h"

namespace {

constexpr float ScoreTime = 10;

GameSettings& Chosen()
{
    return *DisplayController::Settings();
}
AbacusController& Beads()
{
    return *DisplayController::I()->abacus;
}
UIGuessNumberPanel& Screen()
{
    return *IPanelSwitcher::Find<UIGuessNumberPanel>(PanelId::GuessNumber);
}

} // namespace

int GuessNumber::Draw(const std::vector<int>& digits, int capacity, int previous)
{
    const auto draw = [&] {
        int number = 0;
        // Digits are appended from the left: 4, 0, 7 give 407. A leading zero shortens the number,
        // so 0, 4 give 4. With no digits to draw from the result is 0.
        for (int place = 0; place < capacity && !digits.empty(); ++place)
            number = number * 10 + digits[Random::Range(0, int(digits.size()))];
        return number;
    };
    // True if two neighbouring digits differ, which means at least two numbers are possible. For
    // 5, 5 and capacity 2 just 55 can come up, and without this check the loop below would never
    // end.
    const bool hasChoice = capacity > 0 && std::ranges::adjacent_find(digits, std::not_equal_to()) != digits.end();
    int number = draw();
    while (hasChoice && number == previous)
        number = draw();
    return number;
}

GuessNumber::Reaction GuessNumber::ReactionTo(int correct, int incorrect, int capacity, float seconds)
{
    // A tie counts as a bad round, and so does one without answers, 0 to 0.
    if (incorrect >= correct)
        return Reaction::Angry;
    // Quick means at least half an answer per second, divided by the digits in a number. For 60
    // seconds and 2 digits that is 15 answers: 12 right and 4 wrong make 16 and earn the dance,
    // while 10 and 4 make 14 and stay at Happy.
    const bool wasQuick = float(correct + incorrect) >= seconds / float(capacity) * 0.5f;
    return correct >= 2 * incorrect && wasQuick ? Reaction::Dance : Reaction::Happy;
}

GameChoice GuessNumber::Choose(GameType gameType)
{
    // Choosing the game already switches to its screen and resets its settings, before any round
    // is started.
    Init();
    return {this, gameType, std::make_shared<GuessNumberStandardGame>,
            IPanelSwitcher::Find<INumpadInput>(PanelId::Numpad)};
}

void GuessNumber::Init()
{
    if (auto* grandpa = KelintaAnimator::I(); grandpa && Session::ShowAnimation())
        grandpa->Hello();
    DisplayController::I()->GoSettings();
    Singleton<IPanelSwitcher>::I()->GoGuessNumber();
    Chosen().ResetGuessNumber();
    Beads().ToggleKnuckles(true);
}

void GuessNumber::OnStartGame(GameType, std::shared_ptr<IGame> strategy, INumpadInput* numpadInput,
                              ReturnAction onReturn)
{
    returnAction = std::move(onReturn);
    Preset(Args{std::move(strategy), numpadInput});
}

void GuessNumber::Preset(const GameArgs& args)
{
    // Kept whole so that Reuse can play another round with the same strategy and input.
    reusableArgs = args;
    // Throws std::bad_any_cast if the arguments are not this class's own Args.
    const auto given = std::any_cast<Args>(args);
    game = given.game;
    game->Init(GuessNumberInit{this, &Chosen()});
    PrepareGame(given.input);
}

void GuessNumber::PrepareGame(INumpadInput* input)
{
    GameTypeIndicator::I()->ToggleTrigger(false);
    correctAnswers = incorrectAnswers = 0;
    SceneCamera::FlyTo(SceneCameraPlace::GameActionGuessNumber);
    // Both times are read once per round, so a change in the settings does not move the clock of a
    // running one.
    showTime = Chosen().ShowTime();
    gameTime = Chosen().GameTime();
    DisplayController::I()->GoAbacusGame();
    Screen().OnGameStart(input);

    timer = 0;
    gameRunning = true;
    Screen().SetTimer(0);
    NextGame();
}

void GuessNumber::NextGame()
{
    Singleton<IPanelSwitcher>::I()->GoLoadingPanel(false);
    Beads().ToggleKnuckles(true);
    // The number shown last goes in as the previous one, so two in a row differ if the digits
    // allow it.
    abacus = Draw(Chosen().ThemeIds, int(Chosen().GetCapacity()), abacus);
    Beads().ClearFactor();
    Beads().AnimateNumber(abacus);

    // The timer of the last number has to go first. With 2 seconds to show and an answer after
    // 1.5, it would otherwise hide the new number after half a second.
    showNumberCrt.Stop();
    // A show time of 0 starts no timer, and the number stays in view.
    if (showTime > 0)
        showNumberCrt = Invoke([] { Beads().ToggleKnuckles(false); }, showTime);
}

void GuessNumber::Notify(bool isOk, CallbackAction action)
{
    if (!isOk)
        ActiveCallbacks::ReportFailure(action);
}

void GuessNumber::OnSubmitAnswer(const QString& answer)
{
    game->ConfirmAnswer(answer);
    // The comparison has to come before NextGame, which overwrites the number being answered.
    if (Numbers::ParseInt(answer) == abacus) {
        ++correctAnswers;
        Screen().ShowRightAnswer();
        AudioController::I()->PlayCorrectAnswer();
    } else {
        ++incorrectAnswers;
        Screen().ShowWrongAnswer();
        AudioController::I()->PlayWrongAnswer();
    }
    NextGame();
}

void GuessNumber::OnGameQuit()
{
    // There is no strategy until the first Preset.
    if (game)
        game->OnInterrupt();
    Chosen().SetCalculateId(Calculate::Other);
    Beads().ToggleKnuckles(true);
    gameRunning = false;
    showNumberCrt.Stop();
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    DisplayController::I()->GoSettings();
    GameTypeIndicator::I()->ToggleTrigger(true);
}

void GuessNumber::OnFrame()
{
    if (!gameRunning)
        return;
    // Capped so that the bar ends at exactly 1: 59.99 plus 0.02 in a round of 60 seconds becomes
    // 60.
    timer = std::min(timer + Time::Delta(), gameTime);
    Screen().SetTimer(timer / gameTime);
    if (timer >= gameTime)
        EndGame();
}

void GuessNumber::EndGame()
{
    // The screen calls back into OnGameQuit of this class, which clears gameRunning. That is why
    // OnFrame does not end the same round again.
    Screen().OnGameQuit();
    React();
    PopupController::I()->Show(QString("%1: %2\n%3: %4")
                                   .arg(Session::GetLanguageString("correct_message"), QString::number(correctAnswers),
                                        Session::GetLanguageString("incorrect_message"),
                                        QString::number(incorrectAnswers)),
                               ScoreTime);

    QString digits;
    for (const int digit : Chosen().ThemeIds)
        digits += QString::number(digit);
    DBManager::I()->InsertGuessNumberScore(digits, int(Chosen().GetCapacity()), correctAnswers, incorrectAnswers,
                                           gameTime, showTime);
    // The field is emptied before the action runs, so an action stored during that call is not
    // wiped afterwards.
    std::exchange(returnAction, {})({float(correctAnswers), gameTime});
}

void GuessNumber::React() const
{
    AudioController& audio = *AudioController::I();
    const Reaction reaction = ReactionTo(correctAnswers, incorrectAnswers, int(Chosen().GetCapacity()), gameTime);
    // The sound plays even when there is no character to animate. Its length is used by the dance
    // alone, which is timed to it.
    const float soundLength = reaction == Reaction::Dance   ? audio.PlayDance()
                              : reaction == Reaction::Happy ? audio.PlayCorrectAnswer()
                                                            : audio.PlayWrongAnswer();
    KelintaAnimator* grandpa = KelintaAnimator::I();
    if (!grandpa)
        return;
    switch (reaction) {
    case Reaction::Angry: grandpa->Angry(Action()); break;
    case Reaction::Happy: grandpa->Happy(Action()); break;
    case Reaction::Dance: grandpa->Dance(soundLength, Action()); break;
    }
}
