#include "teacher/devices/AbacusPanel.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKelintasDB.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/log/DebugEx.h"
#include "setup/wizard/WiFiSetup.h"
#include "teacher/devices/UIAbacus.h"
#include "teacher/screens/Rows.h"

namespace Quillon {

void AbacusPanel::OnCreate()
{
    deleteSelectedAbacusBtn->SetActive(false);
    addAbacusBtn->onClick.Subscribe(this, &AbacusPanel::OpenWIFIWindow);
    offAbacusBtn->onClick.Subscribe(this, &AbacusPanel::PowerOffAll);
    deleteSelectedAbacusBtn->onClick.Subscribe(this, &AbacusPanel::OnDeleteSelected);
    WiFiSetup::hideSetupCallback.Subscribe(this, &AbacusPanel::UpdateView);
}

void AbacusPanel::Open()
{
    Panel::Open();
    UpdateView();
    EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
    EKManager::I()->OnGetBatteryAndWiFi.Subscribe(this, &AbacusPanel::BatteryAndWiFiCallback);
}

void AbacusPanel::Close()
{
    Panel::Close();
    EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
}

void AbacusPanel::UpdateView()
{
    contentPanel.SetActive(true);
    DestroyChilds();
    for (const auto& device : EKelintasDB::ekelintas) {
        uiAbacuses.push_back(AddRow<UIAbacus>(abacusPref, content));
        uiAbacuses.back()->UpdateView(static_cast<int>(uiAbacuses.size()), *device);
    }
}

void AbacusPanel::DestroyChilds()
{
    TransformEx::DestroyAllChildren(content);
    uiAbacuses.clear();
    UpdateSelected();
}

void AbacusPanel::UpdateSelected()
{
    DebugEx::Log("Update toggle");
    deleteSelectedAbacusBtn->SetActive(std::ranges::any_of(uiAbacuses, &UIAbacus::IsSelected));
}

void AbacusPanel::OpenWIFIWindow()
{
    WiFiSetup::ShowSetup(setupUiParent, setupSiblingIndex);
}

void AbacusPanel::OnSelectAll(bool selected)
{
    for (UIAbacus* row : uiAbacuses)
        row->SetSelected(selected);
    UpdateSelected();
}

void AbacusPanel::OnDeleteSelected()
{
    QStringList macs;
    for (const UIAbacus* row : uiAbacuses) {
        if (row->IsSelected()) {
            macs << row->GetMac();
            row->Object().Destroy();
        }
    }
    std::erase_if(uiAbacuses, std::mem_fn(&UIAbacus::IsSelected));
    EKelintasDB::DeleteEKelintas(macs);
    UpdateSelected();
}

void AbacusPanel::BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel)
{
    for (UIAbacus* row : uiAbacuses) {
        if (row->GetMac() == device.MAC())
            row->SetBatteryAndWiFiCallback(batteryLevel, wifiLevel);
    }
}

void AbacusPanel::PowerOffAll()
{
    EKManager::I()->PowerOffAll();
    for (UIAbacus* row : uiAbacuses)
        row->SetActiveBatteryAndWiFI(false);
}

} // namespace Quillon
