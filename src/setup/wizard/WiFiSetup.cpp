/*
 * Opens, closes and tears down the setup wizard, whose scene is added to the running ones on first
 * demand. `ShowSetup` either reuses the living instance or loads the scene, in which case
 * `OnSceneLoaded` finishes the opening. `IsSetupInProgress` is raised before the load and lowered
 * by `HideSetup`, so the two sides can agree although the load takes time.
 */
#include "setup/wizard/WiFiSetup.h"

#include "app/AppSettings.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/registry/EKConfig.h"
#include "engine/widgets/RichText.h"
#include "foundation/language/Lang.h"
#include "net/testing/TestHelper.h"
#include "setup/wizard/EKSetupHelper.h"
#include "setup/wizard/SetupPages.h"
#include "setup/wizard/UIController.h"
#include "ui/dialogs/UIConfirmPanel.h"

namespace EKelintaWiFi {

void WiFiSetup::ShowSetup(const SceneObject& uiParent, int index, const Action& callback)
{
    IsSetupInProgress = true;
    if (I()) {
        ShowStartPage();
        callback();
    } else if (!std::exchange(_isLoading, true) || !Scenes::IsLoading()) {
        // A call during a running load starts no second one, and its parent and callback are
        // dropped. If the flag is still set but no scene is loading, the load is started again.
        GameHelper::AdditiveSceneLoad(AppSettings::WiFiSceneName(),
                                      Action::SelfContained([=] { OnSceneLoaded(uiParent, index, callback); }));
    }
}

void WiFiSetup::OnSceneLoaded(const SceneObject& uiParent, int index, const Action& callback)
{
    _isLoading = false;
    if (uiParent)
        UI::UIController::I()->SetUIParent(uiParent, index);
    if (IsSetupInProgress) // It may have been called off meanwhile.
        ShowStartPage();
    GameHelper::ShowLoading(false);
    callback();
    GameHelper::ResetTextLanguage();
}

void WiFiSetup::ShowStartPage()
{
    if (const auto* devices = EKManager::I())
        devices->HideConnecting();
    UI::UIController::I()->BG.SetActive(true);
    UI::SetupPages::I()->ShowStartPage();
}

void WiFiSetup::HideSetup()
{
    EKSetupHelper::StopWaiting();
    IsSetupInProgress = false;
    // The wizard can be called off before its scene exists, hence the check for an instance.
    if (I())
        I()->abacusSetup.SetActive(false);
    hideSetupCallback();
}

void WiFiSetup::Init()
{
    // Both `OnStart` and the start page call this, in either order, and the manager's existence
    // marks the work as done. A late second run would hide a wizard that has just been shown.
    if (_platformsManager)
        return;
    _platformsManager = std::make_unique<PlatformsManager>();
    _platformsManager->Init();
    if (Session::I())
        abacusSetup.SetActive(false);
    else
        audioListener->SetEnabled(true);
}

void WiFiSetup::OnStart()
{
    Init();
    if (needCheckWifi)
        CheckAndConnect();
    else if (needShowSetup || (!Session::I() && !TestHelper::isFromTestRunner))
        Open();
}

void WiFiSetup::OnDestroy()
{
    EKSetupHelper::StopWaiting();
    EKSetupHelper::Stop();
    IsSetupInProgress = false;
    if (_platformsManager)
        _platformsManager->Unload();
}

void WiFiSetup::CheckAndConnect()
{
    const QString mac = EKConfig::LastMAC();
    // With a session, or with no remembered device, there is nothing to offer, so the notice
    // follows after a second. Otherwise the user is asked before the remembered device is
    // connected.
    if (Session::I() || mac.isEmpty()) {
        Invoke([] { EKSetupHelper::ShowNotSetup(nullptr); }, 1.0f);
    } else if (EKManager* devices = EKManager::I()) {
        UIConfirmPanel::Ask({devices, [devices, mac] { devices->ConnectByMac(mac); }}, {this, [] {}},
                            Lang::Text("AbacusConnectionMsg") + '\n' + RichText::Escape(mac));
    }
}

} // namespace EKelintaWiFi
