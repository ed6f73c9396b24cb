#include "setup/pages/MacListItem.h"

#include "device/EKManager.h"
#include "device/registry/EKConfig.h"
#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "setup/wizard/UIController.h"

namespace EKelintaWiFi::UI {

void MacListItem::SetData(const QString& str)
{
    macText->SetText(str);
    Object().SetName(str);
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, [str] { ConnectToMac(str); });
}

void MacListItem::ConnectToMac(const QString& str)
{
    DebugEx::Log("ConnectToMac: " + str);
    EKManager::I()->ConnectByMac(str);
    EKConfig::UpdateLastConfig(str);
    EKManager::I()->ShowConnecting();
    if (const auto* wizard = UIController::I())
        wizard->BG.SetActive(false);
}

void MacListItem::SaveWifi(const QString& str)
{
    EKConfig::UpdateLastConfig(str);
    PlayerPrefs::Save();
}

} // namespace EKelintaWiFi::UI
