#include "setup/pages/FinishPage.h"

#include "device/EKManager.h"
#include "device/discovery/EKScanner.h"
#include "device/link/EKelinta.h"
#include "device/monitor/EKMonitor.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "foundation/language/Lang.h"
#include "setup/pages/EKSelectPage.h"
#include "setup/pages/FinishReport.h"
#include "setup/pages/MobileDataPage.h"
#include "setup/pages/PasswordPage.h"

namespace EKelintaWiFi::UI {
namespace {

constexpr float RestartSeconds = 5.0f;

bool IsConnectedAtHome(const QString& mac)
{
    const auto link = EKManager::I()->GetByMac(mac);
    return link && link->IsConnected() && link->mode == EKMode::Connected;
}

} // namespace

void FinishPage::ForgetDevices()
{
    scanResults.clear();
    Platforms().currentAbacus.reset();
}

void FinishPage::OnDisable()
{
    // Leaving the page ends the setup. Closing the wizard around it lets the device under way finish its exchange.
    if (IsActive() && !Object().IsActiveInHierarchy()) {
        Page::OnDisable();
        return;
    }
    Stop();
}

void FinishPage::Refresh()
{
    Page::Refresh();
    if (!Platforms().IsMobileDataSupport() || Platforms().CheckNoMobile(false)) {
        Send();
        return;
    }
    Pages().ShowPage<MobileDataPage>();
    MobileDataPage::finishMode = true;
}

void FinishPage::Send()
{
    _waitingMac.clear();
    _numAbacus = _numAbacusSuccess = _numAbacusHeard = 0;
    EKManager::I()->OnReceive.Subscribe(_visit, [this](EKelinta& device, const auto&) { OnReceive(device); });
    if (scanResults.empty() && Wizard().isAutoSetup() && Platforms().currentAbacus)
        scanResults = {*Platforms().currentAbacus};

    if (IsGreenRoute())
        RegisterDevices();
    else
        SendToAllAbacus();
}

void FinishPage::RegisterDevices()
{
    SetLoading([] { return Step1(); }, true);
    EKelintasDB::SaveEKelintas(scanResults);
    for (const WiFiScanResult& device : scanResults) {
        AddMacToWaiting(device.mac);
        EKConfig::SetEKelintaOn(true);
        // A pupil's application looks only for the last-used device.
        EKConfig::SetLastConfig(device.mac);
    }
    if (!std::ranges::all_of(_waitingMac, &IsConnectedAtHome))
        EKScanner::ForceScanAll();
    WaitConnecting();
}

void FinishPage::SendToAllAbacus()
{
    const bool hasName = Wizard().isAutoSetup() && _numAbacus < std::ssize(scanResults);
    EKSetupHelper::InitByWifi(hasName ? scanResults[_numAbacus].SSID : QString(), Wizard().currentSsid,
                              Wizard().currentPassword, {_setup, std::bind_front(&FinishPage::OnSetupState, this)});
}

void FinishPage::OnSetupState(const EKSetupHelper::Link& link, SetupState state)
{
    DebugEx::Log((link ? link->MAC() : QString()) + " WIFI Setup state: " + ToString(state));
    const int resends = EKSetupHelper::errorCount;
    switch (state) {
    case SetupState::ConnectWiFiToAbacus: SetLoading([] { return Step1(); }, false); break;
    case SetupState::SendWiFiToAbacus:
        SetLoading(
            [resends] {
                return (Step1() + '\n' + Step2()).trimmed() + (resends > 0 ? QString(" (%1)").arg(resends) : "");
            },
            true);
        break;
    case SetupState::ConnectToHomeWiFi:
        SetLoading([] { return (Step1() + '\n' + Step2() + '\n' + Step3()).trimmed(); }, true);
        break;
    case SetupState::Completed:
        OnCompleted(*link);
        SetupNext();
        break;
    case SetupState::Skip:
        EKSetupHelper::ShowNotSetup(link.get());
        SetupNext();
        break;
    }
}

void FinishPage::OnCompleted(EKelinta& link)
{
    if (auto* monitor = EKMonitor::I())
        monitor->StartWifiConnecting(link.MAC());
    EKConfig::SetEKelintaOn(true);
    EKelintasDB::SaveNewEA(link.MAC(), link.Number, "");
    EKManager::I()->Disconnect(&link);
    AddMacToWaiting(link.MAC());
    ++_numAbacusSuccess;
}

void FinishPage::SetupNext()
{
    // Once the wizard has been closed, the device that was under way is the last, and the scanner still looks for it.
    const bool isOpen = IsActiveAndEnabled();
    if (isOpen && ++_numAbacus < std::ssize(scanResults)) {
        StartRoutine([this]() -> Routine {
            co_await NextFrame();
            SendToAllAbacus();
        });
        return;
    }
    EKScanner::ScanAll();
    Component::PersistentHost()->Invoke(Action(_setup, [this] { LookAgain(); }), RestartSeconds);
    if (isOpen)
        WaitConnecting();
}

void FinishPage::LookAgain() const
{
    if (_waitingMac.empty())
        return;
    EKSelectPage::ScanHomeNetwork();
    EKScanner::ForceScanAll();
}

void FinishPage::AddMacToWaiting(const QString& mac)
{
    if (!mac.isEmpty() && !_waitingMac.contains(mac))
        _waitingMac << mac;
}

void FinishPage::OnReceive(const EKelinta& device)
{
    if (device.mode == EKMode::Connected && _waitingMac.removeOne(device.MAC()))
        ++_numAbacusHeard;
}

Routine FinishPage::WaitConnectingAll()
{
    SetLoading([] { return Lang::Text("WifiSetupStep1"); }, true, true);
    rejoinHint.SetActive(Wizard().isManualSetup);
    while (!_waitingMac.empty())
        co_await Seconds(1.0f);

    if (IsMultSetup() && Wizard().mode == SetupMode::Blue) {
        ShowReport(_numAbacusSuccess);
    } else {
        Stop();
        WiFiSetup::HideSetup();
        LoadingDone();
    }
}

void FinishPage::SetLoading(const QString& text, bool isButton)
{
    const QString progress = QString("%1/%2\n").arg(_numAbacus + 1).arg(scanResults.size());
    Page::SetLoading(IsMultSetup() ? progress + text : text, isButton);
}

void FinishPage::StopLoading()
{
    Page::StopLoading();
    ShowReport(_numAbacusHeard + GetConnectedCount());
}

void FinishPage::ShowReport(int count)
{
    Pages().GetPage<FinishReport>()->Init(count);
    Pages().ShowPage<FinishReport>();
}

void FinishPage::Stop()
{
    _visit.Renew();
    _setup.Renew();
    StopAllRoutines();
    rejoinHint.SetActive(false);
    if (PlatformsManager::I)
        Platforms().StopWiFiConnect();
    EKSetupHelper::StopWaiting();
    EKSetupHelper::Stop();
}

int FinishPage::GetConnectedCount() const
{
    return static_cast<int>(std::ranges::count_if(_waitingMac, &IsConnectedAtHome));
}

UIPage* FinishPage::GetPreviousPage()
{
    return Wizard().isAutoSetup() ? previousPage.data() : Pages().GetPage<PasswordPage>();
}

QString FinishPage::Step1()
{
    return Wizard().isAutoSetup() ? "1. " + Lang::Text("WifiSetupStep1") : QString();
}

QString FinishPage::Step2()
{
    return (Wizard().isAutoSetup() ? "2. " : "1. ") + Lang::Text("WifiSetupStep2");
}

QString FinishPage::Step3()
{
    return Wizard().isAutoSetup() ? "3. " + Lang::Text("WifiSetupStep3") : "2. " + Lang::Text("WifiSetupStep1");
}

} // namespace EKelintaWiFi::UI
