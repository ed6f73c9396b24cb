/*
 * Implements the windows that act on one saved device, which they know only by its MAC text. One
 * window stores that MAC as the last configuration and refreshes the panel; the other two look the
 * device up through EKManager and close from inside the callback.
 */
#include "teacher/devices/AbacusWindows.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "net/events/PlaceholderWSApis.h"
#include "teacher/devices/AbacusPanel.h"
#include "teacher/devices/UIAbacus.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void UpdateAbacusWind::OnCreate()
{
    saveBtn->onClick.Subscribe(this, [this] {
        Close();
        SaveChanges();
    });
}

void UpdateAbacusWind::UpdateView(const QString& mac, const QString& code)
{
    _oldCode = code;
    macInpF->SetText(mac);
    codeInpF->SetText(code);
}

void UpdateAbacusWind::SaveChanges()
{
    EKConfig::UpdateLastConfig(macInpF->Text());
    QuorUIManager::I()->GetPanel<AbacusPanel>()->UpdateView();
}

void UpdateAbacusWind::UpdateSelected()
{
    throw Api::NotImplementedException();
}

void AbacusCommandWind::Init(const UIAbacus& abacus)
{
    SetMac(abacus.GetMac());
}

void TestSensorsWind::TestSensors()
{
    EKManager::I()->ApplyToMAC(Mac(), [this](EKelinta& device) {
        device.SendColorSensorTest();
        Close();
    });
}

void ResetAbacusWind::Reset()
{
    // The callback holds a QPointer and not this, so the reset is still sent if the window is
    // destroyed before the device connects.
    EKManager::I()->ConnectAndApplyToMac(Mac(), [window = QPointer(this)](EKelinta& device) {
        device.SendReset();
        if (window)
            window->Close();
    });
}

} // namespace Quillon
