#include "setup/dev/DebugPanel.h"

#include "device/EKManager.h"
#include "engine/core/Random.h"
#include "setup/native/AndroidUtils.h"
#include "setup/wizard/WiFiSetup.h"

namespace EKelintaWiFi::UI {

void DebugPanel::ActivateTab(int index) const
{
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i].SetActive(i == index);
}

void DebugPanel::ShowSetup() const
{
    Hide();
    WiFiSetup::Open();
}

void DebugPanel::ShareWiFi()
{
    AndroidUtils::Call(AndroidUtils::Class("TestWiFi"), "ShareWiFi");
}

void DebugPanel::SendRandomNumbers()
{
    if (const auto* devices = EKManager::I())
        devices->SetColors(Random::Range(0, 1'000'000));
}

} // namespace EKelintaWiFi::UI
