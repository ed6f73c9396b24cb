/*
 * Switches one area of the room between the settings, the answer board and the abacus. Each switch
 * goes through HideAll first and then turns on what it needs, so views from the last state do not
 * stay behind. Calls about the coming game are handed on to the settings or the abacus.
 */
#include "exercises/settings/DisplayController.h"

#include "abacus/model/AbacusController.h"
#include "app/scenes/GameHelper.h"
#include "exercises/board/BoardController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/settings/ManualStarter.h"
#include "ui/overlays/UIHint.h"

GameSettings* DisplayController::Settings()
{
    return I() ? I()->gameSettings : nullptr;
}

void DisplayController::OnStart()
{
    ResetLanguage();
    // A game that is already showing must not be covered by the settings.
    if (!IsInGame())
        GoSettings();
}

bool DisplayController::IsInGame() const
{
    return board->IsActive() || abacus->IsActive();
}

void DisplayController::GoSettings()
{
    // Has to come before Init: it hides everything, including the settings board that Init turns
    // on.
    ShowManualStarter();
    gameSettings->Init(true);
}

void DisplayController::ShowManualStarter() const
{
    HideAll();
    manualStarter->SetActive(true);
}

void DisplayController::HideAll() const
{
    board->SetActive(false);
    abacus->SetActive(false);
    gameSettings->SetActive(false);
    manualStarter->SetActive(false);
}

void DisplayController::GoNumericGame() const
{
    HideAll();
    board->ResetBoard();
    board->SetActive(true);
}

void DisplayController::GoAbacusGame() const
{
    HideAll();
    abacus->SetActive(true);
    abacus->ResetAbacus();
}

void DisplayController::ResetHints()
{
    for (UIHint* hint : Object().GetComponentsInChildren<UIHint>())
        hint->ResetShowing();
}

void DisplayController::ResetLanguage() const
{
    GameHelper::UpdateTextLanguage(Object());
}

void DisplayController::PresetStandardGame(GameType gameType)
{
    // Clears only the homework's leftovers; speed, length and topics stay as they were.
    gameSettings->PresetGame(std::nullopt);
    gameSettings->GameType = gameType;
}

void DisplayController::LockAbacus()
{
    abacus->ToggleControllable(false);
}

void DisplayController::SetOneString(bool isOn)
{
    gameSettings->SetOneString(isOn);
}
