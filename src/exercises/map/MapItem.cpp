/*
 * Plays one random game for a click on the map and then returns there. The path crosses two scene
 * loads: GenerateRandomExercise draws a type and loads the room, OnLoaded presets the settings and
 * starts the game through its menu, and OnEndSolving loads the map again. The game type is the
 * only state carried into the room.
 */
#include "exercises/map/MapItem.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "exercises/rounds/RoundContracts.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "net/topics/KelintaUtility.h"

void MapItem::OnClick()
{
    // A press that lands on the UI is ignored, and so is a click during a scene load.
    if (Input::PressedUi().empty() && !Scenes::IsLoading())
        GenerateRandomExercise();
}

void MapItem::GenerateRandomExercise()
{
    const auto drawn = GameType(Random::Range(0, int(GameType::Multiply) + 1));
    // A draw of Map is turned into Multiply, so OnLoaded never gets Map as the type to play.
    const GameType gameType = drawn == GameType::Map ? GameType::Multiply : drawn;
    GameHelper::SceneLoad("Kelinta", Action::SelfContained([gameType] { OnLoaded(gameType); }));
}

void MapItem::OnLoaded(GameType gameType)
{
    GameTypeIndicator::I()->PlaceIndicator(gameType);
    DisplayController::I()->PresetStandardGame(gameType);

    // Both menus are reset: the fresh settings hold guess-the-number's digits in place of topics.
    IPanelSwitcher& panels = *Singleton<IPanelSwitcher>::I();
    const bool isMultiply = gameType == GameType::Multiply;
    if (isMultiply)
        panels.GoKelintaMultiply(true);
    else
        panels.GoKelinta(true);

    auto* menu = IPanelSwitcher::Find<IShelfGame>(isMultiply ? PanelId::KelintaMultiply : PanelId::Kelinta);
    // Without a menu nothing could start or end a game, so the player goes straight back to the
    // map.
    if (!menu) {
        OnEndSolving();
        return;
    }
    const GameChoice choice = menu->Choose(gameType);
    choice.starter->OnStartGame(gameType, choice.game(), choice.numpadInput, &OnEndSolving);
}

void MapItem::OnEndSolving()
{
    GameHelper::SceneLoad("Map", [] { Singleton<IPanelSwitcher>::I()->GoMap(); });
}

ManualHomeworkResponse MapItem::GenerateExercise(GameType gameType)
{
    ManualHomeworkResponse exercise;
    // The topics get one draw each, so the list must first have the length that belongs to this
    // type.
    exercise.topic.resize(KelintaUtility::GetTopicSize(gameType));
    std::ranges::generate(exercise.topic, [] { return Random::Range(0, 2); });
    exercise.actions = KelintaUtility::actionsArray[Random::Range(0, 4)];
    exercise.speed = KelintaUtility::speedArray[Random::Range(0, 7)];
    exercise.calculate = Random::Range(0, 2);
    exercise.digits = Random::Range(1, 5);
    exercise.am = 1;
    exercise.game_count = 1;
    exercise.gameType = gameType;
    return exercise;
}
