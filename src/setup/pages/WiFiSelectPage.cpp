/*
 * Lists the networks that a scan finds and leads on to the password page. Refresh clears the rows
 * and starts a scan, whose answer comes back through ScanResult and rebuilds them. The choice is
 * kept in the platform's currentWiFi, where GetNextPage and ToNext look it up.
 */
#include "setup/pages/WiFiSelectPage.h"

#include "foundation/language/Lang.h"
#include "setup/pages/EAListItem.h"
#include "setup/pages/PasswordPage.h"

namespace EKelintaWiFi::UI {

void WiFiSelectPage::OnCreate()
{
    PlatformsManager::OnWifiSelected.Subscribe(this, [this](const WiFiScanResult& current) {
        for (const EAListItem* row : content.GetComponentsInChildren<EAListItem>())
            row->SetSelect(current);
    });
}

void WiFiSelectPage::OnDisable()
{
    Page::OnDisable();
    if (PlatformsManager::I)
        Platforms().StopScan();
}

void WiFiSelectPage::Refresh()
{
    Page::Refresh();
    UpdateView(std::nullopt);
    SetLoading([] { return Lang::Text("WifiSearch"); }, false);
    Platforms().ScanWifi({_visit, std::bind_front(&WiFiSelectPage::ScanResult, this)}, false);
}

void WiFiSelectPage::ScanResult(const std::optional<WiFiNetworks>& list)
{
    UpdateView(list);
    LoadingDone();
}

void WiFiSelectPage::UpdateView(const std::optional<WiFiNetworks>& list)
{
    EAListItem::RemoveAll(content);
    // No list and an empty list both show the hint, so it is also on from Refresh until the scan
    // answers.
    wifiNotFound.SetActive(!list || list->empty());
    if (!list)
        return;
    for (const WiFiScanResult& network : *list) {
        const EAListItem* row = EAListItem::Add(eabacusItemTemplate, content, network, false);
        // This compares addresses, so the first row alone is selected, even if a later network has
        // equal contents.
        if (&network == &list->front())
            row->Select(false);
    }
}

UIPage* WiFiSelectPage::GetNextPage()
{
    return Platforms().currentWiFi ? Pages().GetPage<PasswordPage>() : nullptr;
}

void WiFiSelectPage::ToNext()
{
    if (const auto& network = Platforms().currentWiFi)
        Pages().GetPage<PasswordPage>()->UpdateSelect(*network);
}

} // namespace EKelintaWiFi::UI
