/*
 * Plays a set of the old server as a game of the shelf. `StartGame` stores the game type, moves
 * the indicator and opens the panel for that type; `Play` then presets the settings from the set
 * and hands the panel's starter a game for automatic or manual homework.
 */
#include "exercises/homework/HomeworkController.h"

#include "app/roles/IPanelSwitcher.h"
#include "exercises/flash/KelintaHomeworkGames.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/multiply/MultiplyGame.h"
#include "exercises/rounds/RoundContracts.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameTypeIndicator.h"

namespace {

template <class Auto, class Manual>
void Play(PanelId panel, const ManualHomeworkResponse& set, bool isAuto, INumpadInput* input)
{
    std::shared_ptr<IGame> game;
    if (isAuto)
        game = std::make_shared<Auto>();
    else
        game = std::make_shared<Manual>();
    // The settings take the set's values before the start call, so the game begins with them in
    // place.
    DisplayController::Settings()->PresetGame(set);
    IPanelSwitcher::Find<IGameStarter>(panel)->OnStartGame(set.gameType, game, input, {});
}

} // namespace

GameType HomeworkController::GetCurrentGameType() const
{
    return DisplayController::Settings()->GameType;
}

void HomeworkController::SetGameType(GameType gameType)
{
    DisplayController::Settings()->GameType = gameType;
}

void HomeworkController::StartGame(const ManualHomeworkResponse& set, bool isAuto)
{
    auto* panels = Singleton<IPanelSwitcher>::I();
    auto* input = IPanelSwitcher::Find<INumpadInput>(PanelId::Numpad);
    // Leaves before anything is changed, so the stored game type and the indicator stay as they
    // were.
    if (!panels || !input)
        return;

    const GameType type = set.gameType;
    SetGameType(type);
    GameTypeIndicator::I()->PlaceIndicator(type);
    // A `Dad` set opens the panel only as manual homework; as an automatic one it matches neither
    // branch.
    if (type == GameType::PlusMinus || type == GameType::Plus || type == GameType::Minus ||
        (type == GameType::Dad && !isAuto)) {
        panels->GoKelinta(false);
        Play<KelintaAutoHomeworkGame, KelintaManualHomeworkGame>(PanelId::Kelinta, set, isAuto, input);
    } else if (type == GameType::Multiply) {
        panels->GoKelintaMultiply(true);
        Play<MultiplyAutoHomeworkGame, MultiplyManualHomeworkGame>(PanelId::KelintaMultiply, set, isAuto, input);
    }
}
