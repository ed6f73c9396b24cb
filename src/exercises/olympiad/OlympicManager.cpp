/*
 * Plays an olympiad as a chain of sets. Preset picks the level and prepares its first set,
 * OnStartGame stores the strategy and the input, and PlaySet hands both to the Kelinta panel. The
 * panel's result comes back through ReturnFromSet, which either prepares the next set behind a
 * short pause or reports the score and starts over. PrepareSet and ReturnFromSet share levelCount,
 * the number of sets prepared so far.
 */
#include "exercises/olympiad/OlympicManager.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "exercises/flash/KelintaOlympicGame.h"
#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/olympiad/OlympicSettings.h"
#include "exercises/olympiad/UIOlympicPanel.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/settings/ManualStarter.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "foundation/log/DebugEx.h"
#include "foundation/stats/DBManager.h"
#include "foundation/text/Numbers.h"
#include "net/api/OlympiadApi.h"

namespace {

constexpr float PauseBetweenSets = 2;

UIOlympicPanel& Menu()
{
    return *IPanelSwitcher::Find<UIOlympicPanel>(PanelId::OlympicGeneric);
}

} // namespace

GameChoice OlympicManager::Choose(GameType gameType)
{
    Menu().ResetHints();
    Preset({});
    return {this, gameType, std::make_shared<KelintaOlympicGame>, UIOlympicPanel::Numpad()};
}

void OlympicManager::OnStartGame(GameType, std::shared_ptr<IGame> strategy, INumpadInput* input, ReturnAction)
{
    // In the pause between two sets the start button only shortens the wait.
    if (!_pause) {
        game = std::move(strategy);
        numpadInput = input;
    }
    // Stopped before the set is played, or the delayed start from NextGame would play it a second
    // time.
    _pause.Stop();
    PlaySet();
}

void OlympicManager::Preset(const GameArgs&)
{
    _pause.Stop();
    DisplayController::I()->ShowManualStarter();
    _olympicId = GameHelper::CalculateOlympicId(Session::MaxTopicId());
    // PrepareSet uses this as the index of the set, so it must be 0 first.
    levelCount = 0;
    PrepareSet();
    GameTypeIndicator::I()->ToggleTrigger(true);
}

void OlympicManager::NextGame()
{
    // The coming set is already on show during the pause. When the pause ends, it starts only if
    // the menu is still open and this manager is still the chosen starter.
    PrepareSet();
    _pause = Invoke(
        [this] {
            if (Menu().IsActive() && DisplayController::I()->manualStarter->Starter() == this)
                PlaySet();
        },
        PauseBetweenSets);
}

void OlympicManager::Finish(QVector2D gameStat)
{
    DebugEx::Log(QString("Olympics done: (%1, %2)").arg(Numbers::ToText(gameStat.x()), Numbers::ToText(gameStat.y())));
    DBManager::I()->InsertOlympicScore(_olympicId, int(gameStat.x()), gameStat.y());
    OlympiadApi::WriteStat(_olympicId, int(gameStat.x()), gameStat.y(), {});
    // Comes last, because it works out _olympicId anew and the score belongs to the level just
    // played.
    Preset({});
}

void OlympicManager::PrepareSet()
{
    if (SceneCamera::Instance->CurrentCameraPlace != SceneCameraPlace::PreGame)
        SceneCamera::FlyTo(SceneCameraPlace::PreGame);

    const OlympicSettings& level = OlympicSettings::Level(_olympicId);
    GameSettings& gameSettings = *DisplayController::Settings();
    gameSettings.GameType = GameType::Olympic;
    gameSettings.Init(false);
    gameSettings.PresetGame(level.Describe(levelCount));

    Singleton<IPanelSwitcher>::I()->GoOlympic();
    Menu().ShowGameCount(level.GamesFrom(levelCount));
    // Raised only after the set at the old index was described. With three sets, ReturnFromSet
    // sees 1, 2 and 3, and finishes at 3.
    ++levelCount;
}

void OlympicManager::PlaySet()
{
    IPanelSwitcher::Find<UIKelintaPanel>(PanelId::Kelinta)
        ->OnStartGame(OlympicSettings::Level(_olympicId).gameType, game, numpadInput,
                      {this, &OlympicManager::ReturnFromSet});
}

void OlympicManager::ReturnFromSet(QVector2D gameStat)
{
    if (levelCount >= std::ssize(OlympicSettings::Level(_olympicId).games) || TestHelper::IsTestMode())
        Finish(gameStat);
    else
        NextGame();
}
