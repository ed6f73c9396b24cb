/*
 * Moves the camera between room, screen and keypad, and switches the ATM's pages on when it gets
 * there. The pages belong to AtmLoader, which must have built them before ShowAtmAnim; Hide has
 * them destroyed before it sends the camera back.
 */
#include "bank/atm/AtmManager.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "bank/atm/AtmLoader.h"
#include "bank/pages/BankUIManager.h"
#include "engine/platform/Settings.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelectionItem.h"
#include "net/rest/ApiHelper.h"
#include "net/testing/TestHelper.h"

namespace Bank {

// Gives an empty object while there is no loader or it has built no pages; HideIfActive takes that
// to mean the ATM is closed.
SceneObject AtmManager::ui()
{
    return AtmLoader::I ? AtmLoader::I->ui : SceneObject();
}

void AtmManager::SetLoader(bool isShown)
{
    BankUIManager::SetLoader(isShown);
}

void AtmManager::ShowAtmAnim()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoBankPanel();
    // Must match the place the camera goes to; left true from a visit that ended at the keypad, it
    // would make the next ShowInput(true) do nothing.
    _currentInput = false;
    if (SceneCamera* camera = SceneCamera::Instance)
        camera->SetSmoothCameraPlace(
            normalCameraPlace, [] { ui().SetActive(true); }, true);
}

void AtmManager::Hide()
{
    const GameSettings* settings = DisplayController::Settings();
    GameSelectionItem::SelectGameAll(settings ? settings->GameType : GameType::PlusMinus);
    AtmLoader::I->Unload();
    if (SceneCamera* camera = SceneCamera::Instance)
        camera->SetSmoothCameraPlace(SceneCameraPlace::PreGame, &AtmManager::OnBackInRoom);
}

bool AtmManager::HideIfActive()
{
    // Also while the camera is still on its way here, or the way out would sign the pupil out.
    if (!ui())
        return false;
    Hide();
    return true;
}

void AtmManager::OnBackInRoom()
{
    if (const QString& key = Settings::Get().bankTestKey; TestHelper::IsTestMode() && !key.isEmpty())
        ApiHelper::SetTransactionKey(key);
    ui().SetActive(false);
}

void AtmManager::ShowInput(bool isAtKeypad)
{
    if (std::exchange(_currentInput, isAtKeypad) == isAtKeypad)
        return;
    if (SceneCamera* camera = SceneCamera::Instance)
        camera->SetSmoothCameraPlace(isAtKeypad ? pinCameraPlace : normalCameraPlace);
}

} // namespace Bank
