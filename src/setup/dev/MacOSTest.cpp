#include "setup/dev/MacOSTest.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "setup/native/ApplePlugins.h"
#include "setup/wifi/MacOSHelper.h"
#include "setup/wifi/MacOSHelperAsync.h"

void MacOSTest::OnStart()
{
    _platformsManager.Init();
    InvokeRepeating([this] { Poll(); }, 1, 1);
}

void MacOSTest::Poll()
{
    _platformsManager.ScanWifi({this, [] {}}, false);
    MacOSHelper::CallLog("GetScanWiFiResults_mac");
    resultsText->SetText("Networks: " + JsonEx::ToText(JsonEx::From(MacOSHelperAsync::GetScanWiFiResults())));
}

void MacOSTest::OnClick()
{
    MacOSHelper::LogsInit();
}

void MacOSTest::OnWiFiConnect()
{
    MacOSHelperAsync::ConnectToWifi("MyHomeInternet", Settings::Get().testWifiPassword, false,
                                    [](bool isJoined) { DebugEx::Log(isJoined ? "Result: True" : "Result: False"); });
}

void MacOSTest::OnScanWifi()
{
    MacOSHelperAsync::ScanWifiAsync();
}

void MacOSTest::ShowMessage_mac()
{
    auto* plugin = Singleton<IMacPlugin>::I();
    if (!plugin)
        throw std::runtime_error("ShowMessage_mac is not supported here");
    plugin->ShowMessage_mac();
}
