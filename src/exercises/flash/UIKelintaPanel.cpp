/*
 * Runs a set of flash games from their menu. OnStartGame stores the strategy, the input and the
 * return action, then NextGame requests a sequence built from the current settings. The reply
 * reaches SequenceCallback, which opens the game panel and hands it the stored objects together
 * with the numbers. Results go out through RegisterResult, and the reply to that is passed on to
 * the callback stored there. The settings are shared through DisplayController, so the menu's
 * buttons and the requests see the same values.
 */
#include "exercises/flash/UIKelintaPanel.h"

#include "abacus/character/KelintaAnimator.h"
#include "app/camera/SceneCamera.h"
#include "app/popups/PopupController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "exercises/flash/PlusMinusGame.h"
#include "exercises/flash/UIKelintaGamePanel.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelection.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "net/topics/KelintaUtility.h"

namespace {

IPanelSwitcher& Panels()
{
    return *Singleton<IPanelSwitcher>::I();
}

GameSettings& Chosen()
{
    return *DisplayController::Settings();
}

} // namespace

void UIKelintaPanel::Init()
{
    GameTypeIndicator::I()->ToggleTrigger(true);
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    IPanelSwitcher::GetPanel(PanelId::KelintaGame).SetActive(false);
    // The greeting is skipped while an animation queue is playing, so it does not cut in on it.
    if (auto* grandpa = KelintaAnimator::I(); grandpa && Session::ShowAnimation() && !grandpa->PlayingQueue())
        grandpa->Hello();
    UpdateRepeatText();
}

void UIKelintaPanel::OnReset()
{
    Chosen().ResetPlusMinus();
    const Session& session = *Session::I();
    // A pupil with settings available sees the statistics. Guests get neither achievements nor
    // homework, and graduates get achievements but no homework. A teacher sees none of the three.
    const bool hasRecords = session.SettingsAvailable() && !session.IsTeacher();
    statBtn->SetActive(hasRecords);
    achievementsBtn->SetActive(hasRecords && !session.IsGuest());
    homeworkBtn->SetActive(hasRecords && !session.IsGuest() && !session.IsGraduate());
    // This has to follow the reset above, so that the button shows the repeat flag the reset left
    // behind.
    UpdateRepeatText();
    Chosen().ForgetHomeworkId();
}

GameChoice UIKelintaPanel::Choose(GameType gameType)
{
    return {this, gameType, std::make_shared<KelintaStandardGame>, IPanelSwitcher::Find<INumpadInput>(PanelId::Numpad)};
}

void UIKelintaPanel::OnStartGame(GameType gameType, std::shared_ptr<IGame> game, INumpadInput* numpadInput,
                                 ReturnAction onReturn)
{
    currentGameType = gameType;
    // The check comes before the stored game and input are replaced, so a failed start leaves
    // those of the last set in place.
    if (!game || !numpadInput)
        throw std::invalid_argument("Injection is Null");
    currentGame = std::move(game);
    currentNumpadInput = numpadInput;
    returnAction = std::move(onReturn);

    DisplayController::I()->GoNumericGame();
    Panels().GoLoadingPanel(true);
    // The count is read once per set. Later changes to the settings do not alter it, while
    // NextGame reads the other settings afresh for each request.
    gameCountLeft = Chosen().GamesToPlay();
    NextGame();
}

// Asks for one sequence and returns at once. The game opens later, in SequenceCallback, so the
// fields filled by OnStartGame must still hold by then.
void UIKelintaPanel::NextGame()
{
    const GameSettings& settings = Chosen();
    const SequenceOrder order{
        .themeIds = settings.ThemeIds,
        .gameType = currentGameType,
        .length = settings.Actions(),
        .capacity = settings.GetCapacity(),
        .optype = settings.OptypeStr,
        .opnum = settings.OpnumStr,
        .random = settings.RandomNumbers(),
    };
    // The settings own the reply: one that outlasts the room is dropped.
    Session::I()->RequestKelintaSequence(
        order, {&settings, [](const SequenceResponse& response) { I()->SequenceCallback(response); }});
}

void UIKelintaPanel::SequenceCallback(const SequenceResponse& response) const
{
    // The loading panel goes before the sequence is checked, so an empty one leaves the user at
    // the menu and not behind a loading screen.
    Panels().GoLoadingPanel(false);
    const std::vector<int> sequence = KelintaUtility::ParseSequenceStr(response.sequence);
    if (sequence.empty())
        return;

    const GameSettings& settings = Chosen();
    Panels().GoKelintaGamePanel();
    // The strategy, the input and the return action are passed along but also kept here, because
    // the next game of the set needs them again. The count is the value at this moment: if
    // GamePlayed has run once in a set of 3, the panel gets 2.
    IPanelSwitcher::Find<UIKelintaGamePanel>(PanelId::KelintaGame)
        ->Preset(FlashPreset{
            .game = currentGame,
            .numpadInput = currentNumpadInput,
            .sequence = sequence,
            .gameType = currentGameType,
            .delay = settings.SpeedValue(),
            .repeat = settings.IsRepeat,
            .oneString = settings.OneString(),
            .isNew = true,
            .gameCount = gameCountLeft,
            .date = settings.HWDateStr,
            .calculate = settings.CalculateId(),
            .returnAction = returnAction,
        });
}

void UIKelintaPanel::RegisterResult(int correctAnswer, int inputAnswer, ICallback* callback, const IFlashGame* host)
{
    // Stored before the request goes out, because RegisteredResult calls whatever is in this field
    // when the reply comes. The field holds the callback of the latest result.
    callbackObj = ICallback::Later(callback, CallbackAction::DataSave);
    const GameSettings& settings = Chosen();
    const AnswerResult answer{
        .themeIds = settings.ThemeIds,
        .gameType = currentGameType,
        .speed = settings.SpeedValue(),
        .calculate = settings.CalculateId(),
        .capacity = int(settings.GetCapacity()),
        .correctAnswer = correctAnswer,
        .inputAnswer = inputAnswer,
        .oneString = settings.OneString(),
        .optype = settings.OptypeStr,
        .opnum = settings.OpnumStr,
        .actions = settings.Actions(),
    };
    Session::I()->RequestWriteResult({this, &UIKelintaPanel::RegisteredResult}, answer, host);
}

void UIKelintaPanel::OnRepeat() const
{
    // The method can be const because the flag lives in the shared settings and not in this panel.
    // The caption is refreshed after the flip, so it shows the new state.
    Chosen().IsRepeat = !Chosen().IsRepeat;
    UpdateRepeatText();
    Chosen().ForgetHomeworkId();
}

void UIKelintaPanel::UpdateRepeatText() const
{
    repeatButton->SetSelected(Chosen().IsRepeat);
    repeatButton->caption->SetKey(Chosen().IsRepeat ? "repeatTextON" : "repeatTextOFF");
}

void UIKelintaPanel::OnHomeworkLoad()
{
    // Homework is loaded for the default role alone; other roles get a message and stay where they
    // are.
    if (Session::I()->RoleId != Session::DEFAULT_ROLE_ID) {
        Session::ShowMessage("no_data");
        return;
    }
    Panels().GoLoadingPanel(true);
    // Set before the branch because it is static: when there is no shelf and the game scene has to
    // be loaded, the flag outlives the load.
    GameSelection::PressHomeworkButton = true;
    if (auto* shelf = GameSelection::I())
        shelf->GoHomework(true);
    else
        Session::I()->LoadGameScene();
}

void UIKelintaPanel::OnQuitButton()
{
    // One-string mode is switched off on leaving, so it does not carry over into the shared
    // settings for the next game.
    Chosen().SetOneString(false);
    GameSelection::I()->GoStandardGames();
    GameTypeIndicator::I()->ResetIndicator();
}

void UIKelintaPanel::OnStartInternal()
{
    PopupController::I()->Show("Internal generation is not supported");
}

void UIKelintaPanel::FeedbackToggle()
{
    Panels().FeedbackToggle(true);
}

void UIKelintaPanel::GoStatPanel()
{
    Panels().GoKelintaStatPanel(true);
}

void UIKelintaPanel::GoAchievementsPanel()
{
    Panels().ShowAchievementsPanel(true);
}
