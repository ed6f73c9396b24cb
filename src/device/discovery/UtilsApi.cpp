#include "device/discovery/UtilsApi.h"

#include "app/AppSettings.h"
#include "device/discovery/MacFinder.h"
#include "device/link/RequestHelper.h"
#include "device/registry/EKelintasDB.h"
#include "engine/platform/Settings.h"
#include "net/events/EkelintaWSApi.h"
#include "net/socket/OneShot.h"
#include "net/testing/TestHelper.h"

namespace {

/// Never destroyed: its socket must not outlive Qt by a static's destructor.
EkelintaWSApi& ekApi()
{
    static auto* const api = new EkelintaWSApi(
        [](std::shared_ptr<WebSocketEx> socket) { return std::make_shared<RequestHelper>(std::move(socket)); });
    return *api;
}

} // namespace

QString UtilsApi::Url()
{
    return Settings::Get().utilityServerUrl;
}

void UtilsApi::GetEKelintaIP(const QString& mac, const QString& defaultIp, const Answer& callback)
{
    if (AppSettings::IsOfflineScan)
        FindLocally(mac, defaultIp, std::nullopt, callback);
    else
        GetEKelintaIP(mac, callback);
}

void UtilsApi::GetEKelintaIP(const QString& mac, const Answer& callback)
{
    if (TestHelper::IsTestMode())
        ekApi().GetIp(Url(), mac, callback);
    else
        OneShot::SendRequestTypeWS<ServerStatusCommand>(Url(), ServerCommand{.mac = mac}.ToJson(), callback);
}

void UtilsApi::FindLocally(const QString& mac, const QString& defaultIp,
                           const std::optional<ServerStatusCommand>& serverAnswer, const Answer& callback)
{
    if (serverAnswer)
        EKelintasDB::UpdateIpAndSticker(mac, *serverAnswer, false);
    const auto finder = std::make_shared<MacFinder>();
    if (serverAnswer && !serverAnswer->lIP.isEmpty())
        finder->FindIP(mac, callback, *serverAnswer);
    else
        finder->Find(mac, callback, defaultIp);
}
