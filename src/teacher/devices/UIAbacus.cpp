/*
 * Fills one row of the abacus list, opens the windows for its device and switches between the
 * status text and the battery and WiFi marks. A row starts with the status text, and the first
 * level report brings up the marks.
 */
#include "teacher/devices/UIAbacus.h"

#include "foundation/store/EkelintaStore.h"
#include "teacher/devices/AbacusPanel.h"
#include "teacher/devices/AbacusWindows.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void UIAbacus::OnCreate()
{
    updateAbacus->onClick.Subscribe(this, [this] {
        auto* window = QuorUIManager::I()->GetWindow<UpdateAbacusWind>();
        // The fields are filled from the labels of the row before the window opens.
        window->UpdateView(GetMac(), code->Text());
        window->leanWind->Open();
    });
    testSensors->onClick.Subscribe(this,
                                   [this] { QuorUIManager::I()->OpenWindow<TestSensorsWind>(true)->Init(*this); });
    resetAbacus->onClick.Subscribe(this,
                                   [this] { QuorUIManager::I()->OpenWindow<ResetAbacusWind>(true)->Init(*this); });
    SetActiveBatteryAndWiFI(false);
}

void UIAbacus::UpdateView(int n, const EkelintaStore& es)
{
    num->SetText(QString::number(n));
    SetMac(es.mac);
    SetNames(es.number);
    sticker->SetText(es.sticker);
}

void UIAbacus::OnSelected()
{
    QuorUIManager::I()->GetPanel<AbacusPanel>()->UpdateSelected();
}

void UIAbacus::SetBatteryAndWiFiCallback(quint8 batteryLevel, qint8 wifiLevel)
{
    SetActiveBatteryAndWiFI(true);
    DeviceRow::SetBatteryAndWiFiCallback(batteryLevel, wifiLevel);
}

void UIAbacus::SetWiFiColor(qint8 wifiLevel) const
{
    // Replaces the limits of the base class and has no lower cut-off, so a very weak signal still
    // recolours the icon. For example, -65 dBm gives index 1 here but 2 in DeviceRow.
    wifiImg->SetColor(wifiColors[wifiLevel >= -30 ? 0 : wifiLevel >= -70 ? 1 : 2]);
}

void UIAbacus::SetActiveBatteryAndWiFI(bool shown)
{
    bg.SetActive(shown);
    ShowMarks(shown);
    status->SetActive(!shown);
}

} // namespace Quillon
