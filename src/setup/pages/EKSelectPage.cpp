#include "setup/pages/EKSelectPage.h"

#include "device/discovery/LocalScanManager.h"
#include "engine/platform/Edition.h"
#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"
#include "setup/pages/EAListItem.h"
#include "setup/pages/FinishPage.h"

namespace EKelintaWiFi::UI {
namespace {

constexpr int ProbesAtOnce = 30;

bool IsTeacher()
{
    return Edition::Current().switches.IS_TEACHER_APP;
}

} // namespace

void EKSelectPage::ScanHomeNetwork()
{
    if (LocalScanManager::ScanActive())
        LocalScanManager::Stop();
    LocalScanManager::Scan(ProbesAtOnce);
}

void EKSelectPage::OnCreate()
{
    PlatformsManager::OnAbacusSelected.Subscribe(this, &EKSelectPage::UpdateSelect);
}

void EKSelectPage::OnDisable()
{
    Page::OnDisable();
    if (PlatformsManager::I)
        Platforms().StopScan();
}

void EKSelectPage::Show()
{
    Page::Show();
    eabacusesWindow.SetActive(true);
}

void EKSelectPage::Refresh()
{
    Page::Refresh();
    FinishPage::ForgetDevices();
    scanAgainWindow.SetActive(false);
    UpdateView(std::nullopt, true);
    StartScan(true);
}

void EKSelectPage::StartScan(bool isNew)
{
    _visit.Renew();
    SetLoading([] { return Lang::Text("AbacusSearch"); }, true);
    if (IsGreenRoute()) {
        ScanHomeNetwork();
        LocalScanManager::OnScanProgress.Subscribe(_visit, std::bind_front(&EKSelectPage::OnScanProgress, this));
        LocalScanManager::OnEnd.Subscribe(_visit, [this] { OnEnd(); });
    } else {
        const auto found = [this, isNew](const std::optional<WiFiNetworks>& list) { OnScanResult(list, isNew); };
        Platforms().ScanWifi({_visit, found}, true);
    }
    Pages().UpdateView();
}

void EKSelectPage::OnScanProgress(float progress, int count)
{
    SetLoading(
        [progress, count] {
            const QString found = count > 0 ? Lang::Text("Found") + ' ' + QString::number(count) : QString();
            return Lang::Text("AbacusSearch") + ' ' + Numbers::Fixed(progress, 0) + "%\n" + found;
        },
        true);
}

void EKSelectPage::OnEnd()
{
    _visit.Renew();
    WiFiNetworks devices;
    // What answers on the home network is no access point that the other routes could join.
    if (IsGreenRoute()) {
        for (const auto& found : LocalScanManager::GetAllResults())
            devices.push_back({.SSID = found->MAC, .mac = found->MAC, .ip = found->Ip});
    }
    OnScanResult(devices, true);
}

void EKSelectPage::OnScanResult(const std::optional<WiFiNetworks>& list, bool isNew)
{
    UpdateView(list, isNew);
    eabacusesWindow.SetActive(true);
    LoadingDone();
}

void EKSelectPage::StopLoading()
{
    Platforms().StopScan();
    OnEnd();
}

void EKSelectPage::UpdateView(const std::optional<WiFiNetworks>& results, bool isNew)
{
    if (IsTeacher())
        eabacusCount->SetText(QString::number(results ? results->size() : 0));
    const bool isNoneFound = results && results->empty();
    ShowFound(!isNoneFound);
    if (!isNoneFound) {
        if (isNew) {
            EAListItem::RemoveAll(content);
            _cacheResults.clear();
        }
        const WiFiNetworks added = AddToCache(results.value_or(WiFiNetworks()));
        for (const WiFiScanResult& device : added) {
            const EAListItem* row = EAListItem::Add(eabacusItemTemplate, content, device, true);
            if (isNew && &device == &added.front())
                row->Select(false);
        }
    }
    Pages().UpdateView();
}

void EKSelectPage::ShowFound(bool isAnyFound) const
{
    abacusNotFound.SetActive(!isAnyFound);
    if (IsTeacher()) {
        for (const SceneObject& part : {yesBtn, scrollView, foundText})
            part.SetActive(isAnyFound);
    }
}

WiFiNetworks EKSelectPage::AddToCache(const WiFiNetworks& results)
{
    WiFiNetworks added = results;
    std::erase_if(added, [this](const WiFiScanResult& device) {
        return std::ranges::find(_cacheResults, device.SSID, &WiFiScanResult::SSID) != _cacheResults.end();
    });
    _cacheResults.insert(_cacheResults.end(), added.begin(), added.end());
    return added;
}

void EKSelectPage::UpdateSelect(const WiFiScanResult& current) const
{
    for (const EAListItem* row : content.GetComponentsInChildren<EAListItem>())
        row->SetSelect(current);
}

UIPage* EKSelectPage::GetNextPage()
{
    return _cacheResults.empty() ? nullptr : altNextPage;
}

void EKSelectPage::SetScanResultsToFinishPage()
{
    FinishPage::scanResults = _cacheResults;
    Pages().ShowPage(nextPage);
}

void EKSelectPage::OfferScanAgain() const
{
    eabacusesWindow.SetActive(false);
    scanAgainWindow.SetActive(true);
}

void EKSelectPage::ScanAgain()
{
    eabacusesWindow.SetActive(false);
    Refresh();
}

} // namespace EKelintaWiFi::UI
