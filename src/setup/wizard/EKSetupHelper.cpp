#include "setup/wizard/EKSetupHelper.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/protocol/BufferPut.h"
#include "device/protocol/RequestData.h"
#include "device/registry/EKConfig.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "net/testing/TestHelper.h"
#include "setup/pages/FinishPage.h"
#include "setup/pages/MobileDataPage.h"

namespace EKelintaWiFi {
namespace {

using WebSocketHelper::RequestBuilder;

constexpr float WatchSeconds = 5.0f;
constexpr float RequestSeconds = 5.0f;
constexpr int MostErrors = 4;

UI::SetupPages& Pages()
{
    return *UI::SetupPages::I();
}

bool IsAtHome()
{
    return PlatformsManager::I->GetSSID() == WiFiSetup::I()->currentSsid;
}

} // namespace

QString ToString(SetupState state)
{
    constexpr std::array names{"ConnectWiFiToAbacus", "SendWiFiToAbacus", "ConnectToHomeWiFi", "Completed", "Skip"};
    return names.at(static_cast<std::size_t>(state));
}

QString EKSetupHelper::SetupAddress()
{
    return EKelinta::UrlOf(Settings::Get().setupAddress);
}

void EKSetupHelper::SetupWiFi(const QString& ekelintaSsid, const QString& networkSsid, const QString& password,
                              StateCallback callback)
{
    EndExchange();
    _ekelintaSsid = ekelintaSsid;
    _networkSsid = networkSsid;
    _password = password;
    _setupCallback = std::move(callback);
    errorCount = errorWifiCount = 0;
    Send();
}

void EKSetupHelper::Send()
{
    Callback(SetupState::ConnectWiFiToAbacus);
    if (WiFiSetup::I()->isAutoSetup())
        PlatformsManager::I->ConnectToWiFi(_ekelintaSsid, "", "open", false, {_exchange, &SendData});
    else
        SendData(true);
}

void EKSetupHelper::SendData(bool success)
{
    if (!success) {
        OnJoinFailed();
        return;
    }
    if (_currentEKelinta && !_currentEKelinta->IsDeleted())
        EKManager::I()->Disconnect(_currentEKelinta.get());
    _currentEKelinta = EKManager::I()->GetEKelintaForSetup(_ekelintaSsid);
    errorWifiCount = 0;
    if (TestHelper::EmulateWifiSend) {
        Later(3.0f, &ReadSSIDMessage);
        return;
    }
    Callback(SetupState::SendWiFiToAbacus);
    _currentEKelinta->SetWebsocketMode(SetupAddress(), EKMode::Setup);
    RestartWatch();
    SendNetwork();
}

void EKSetupHelper::OnJoinFailed()
{
    if (_currentState != SetupState::ConnectWiFiToAbacus || CheckSkip())
        return;
    CountError(errorWifiCount);
    DebugEx::Log("Send again.");
    Later(2.0f, &Send);
}

void EKSetupHelper::SendNetwork()
{
    const auto network = RequestData::RecordWiFiData(_networkSsid, _password);
    if (!network) {
        Finish(SetupState::Skip);
        return;
    }
    _currentEKelinta->requestHelper.ClearRequests();
    RequestBuilder::Create("RecordWiFiData")
        .Add(RequestData::WIFIStartData(WsCommands::SERVER_COMMAND_STATUS_REQUEST), DataId::Status, RequestSeconds)
        .Add(*network, DataId::None, RequestSeconds)
        .Add(RequestData::ModeAfterSSidData(), DataId::ReadSSID, RequestSeconds)
        .OnComplete({_exchange, &OnNameReadBack})
        .Send(_currentEKelinta->requestHelper);
}

void EKSetupHelper::OnNameReadBack(const EKelintaRequest& request, bool success)
{
    DebugEx::Log("SendModeAfterSSid Complete");
    const auto* reply = dynamic_cast<const MsgReadSSIDResponse*>(request.response.get());
    // By its bytes, since a name need not be ASCII; the device pads it.
    if (success && reply && reply->appMsg.readSsidRaw.startsWith(_networkSsid.toUtf8())) {
        DebugEx::Log(_currentEKelinta->Title() + ": SendWifiSuccess());");
        SendWifiSuccess();
    } else {
        ShowNotSetup(_currentEKelinta.get());
    }
}

void EKSetupHelper::SendWifiSuccess()
{
    const auto confirmed = [](const EKelintaRequest&, bool success) {
        if (!success) {
            DebugEx::LogError("SendSuccessWifi error");
            return;
        }
        EKConfig::SetLastConfig(_currentEKelinta->MAC());
        ReadSSIDMessage();
    };
    RequestBuilder::Create("SendSuccessWifi")
        .Add(RequestData::SuccessWifiData(), DataId::None)
        .OnComplete({_exchange, confirmed})
        .Send(_currentEKelinta->requestHelper);
}

void EKSetupHelper::ReadSSIDMessage()
{
    if (WiFiSetup::I()->isManualSetup || !Pages().GetPage<UI::FinishPage>()->IsLastAbacus()) {
        Finish(SetupState::Completed);
        return;
    }
    Callback(SetupState::ConnectToHomeWiFi);
    RestartWatch();
    if (IsAtHome())
        OnHomeJoined(true);
    else
        PlatformsManager::I->ConnectToSavedWiFi(WiFiSetup::I()->currentSsid, {_exchange, &OnHomeJoined});
}

void EKSetupHelper::OnHomeJoined(bool success)
{
    errorWifiCount = 0;
    if (success || IsAtHome())
        Finish(SetupState::Completed);
    else
        DebugEx::LogWarning("ConnectToSavedWiFi: false");
}

void EKSetupHelper::RestartWatch()
{
    _watch.Stop();
    _watch = Component::PersistentHost()->StartRoutine(WaitConnect());
}

Routine EKSetupHelper::WaitConnect()
{
    co_await Seconds(WatchSeconds);
    if (CheckSkip())
        co_return;
    if (_currentState == SetupState::ConnectToHomeWiFi) {
        DebugEx::Log("Connect again to " + _networkSsid + " from WaitConnect");
        Later(1.0f, &ReadSSIDMessage);
        CountError(errorWifiCount);
    } else {
        DebugEx::Log("Send again from WaitConnect");
        SendData(true);
        CountError(errorCount);
    }
}

bool EKSetupHelper::CheckSkip()
{
    // With several devices it is the user who decides when to stop, as long as the wizard is open to do so.
    const auto* finish = Pages().GetPage<UI::FinishPage>();
    if (finish && finish->Object().IsActiveInHierarchy() && UI::FinishPage::IsMultSetup())
        return false;
    if (errorCount <= MostErrors && errorWifiCount <= MostErrors)
        return false;
    DebugEx::Log(QString("Skip %1. Errors: %2, Wifi errors: %3")
                     .arg(_ekelintaSsid, QString::number(errorCount), QString::number(errorWifiCount)));
    Finish(SetupState::Skip);
    return true;
}

void EKSetupHelper::CountError(int& counter)
{
    if (!Pages().CheckActive<UI::MobileDataPage>())
        ++counter;
}

void EKSetupHelper::Later(float seconds, void (*step)())
{
    Component::PersistentHost()->Invoke(Action(_exchange, step), seconds);
}

void EKSetupHelper::Finish(SetupState state)
{
    EndExchange();
    Callback(state);
}

void EKSetupHelper::Callback(SetupState state)
{
    _currentState = state;
    _setupCallback(Link(_currentEKelinta), state);
}

void EKSetupHelper::StopWaiting()
{
    _watch.Stop();
}

void EKSetupHelper::EndExchange()
{
    _watch.Stop();
    _exchange.Renew();
}

void EKSetupHelper::Stop()
{
    EndExchange();
    const Link link = std::exchange(_currentEKelinta, nullptr);
    if (link && !link->IsDeleted())
        link->UnAssign();
    if (link && !link->IsDeleted())
        link->GiveUp();
}

void EKSetupHelper::ShowNotSetup(const EKelinta* link)
{
    if (const auto* devices = EKManager::I())
        devices->ShowNotSetupError(link, &WiFiSetup::Open);
}

} // namespace EKelintaWiFi
