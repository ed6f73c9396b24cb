#include "setup/wifi/TestWiFiHelper.h"

#include "engine/core/Random.h"

namespace EKelintaWiFi::WiFiHelpers {

void TestWiFiHelper::Init()
{
    go = SceneObject::Create("TestWiFiHelper").AddComponent<Component>();
}

void TestWiFiHelper::ScanWifi(const WiFiScanCallback& callback, bool /*ekelintaOnly*/)
{
    AnswerLater([callback] {
        callback(WiFiNetworks{{"e-kelinta_dsdsdfsdv", "capabilities", "FDFF dFDF  dfFD F"},
                              {"eabacus 2", "capabilities", "FDFF dFDF  dfFD 23"}});
    });
}

void TestWiFiHelper::ConnectToWiFi(const QString& /*ssid*/, const QString& /*password*/, const QString& /*type*/,
                                   bool /*checkPassword*/, const Callback<bool>& callback)
{
    AnswerLater([callback] { callback(Random::Range(0, 2) == 1); });
}

void TestWiFiHelper::ConnectToSavedWiFi(const QString& /*ssid*/, const Callback<bool>& callback)
{
    AnswerLater([callback] { callback(true); });
}

void TestWiFiHelper::AnswerLater(std::function<void()> answer) const
{
    if (go)
        go->Invoke(std::move(answer), 1.0f);
}

} // namespace EKelintaWiFi::WiFiHelpers
