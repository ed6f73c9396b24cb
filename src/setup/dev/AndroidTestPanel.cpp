#include "setup/dev/AndroidTestPanel.h"

#include "app/AppSettings.h"
#include "foundation/text/Numbers.h"
#include "net/api/UserApi.h"
#include "setup/native/AndroidUtils.h"
#include "setup/wifi/AndroidHelper.h"

void AndroidTestPanel::OnEnable()
{
    InvokeRepeating([this] { debugText->SetText("NetworkType: " + AndroidHelper::GetNetworkType() + '\n'); }, 0, 1);
}

void AndroidTestPanel::BindNetwork(bool isWifi)
{
    commandText->SetText({});
    const auto show = [this](bool isError, const std::optional<QString>& text) {
        commandText->SetText(text.value_or(""));
        commandText->SetColor(isError ? Theme::Berry() : Theme::White());
    };
    AndroidUtils::Call<QString>(AndroidUtils::Class("WifiHelper"), "BindToWifi", {QString(isWifi ? "wifi" : "mobile")},
                                {{this, show}});
}

void AndroidTestPanel::OpenMobileSetting()
{
    AndroidHelper::OpenMobileSettings();
}

void AndroidTestPanel::CheckInternet()
{
    requestText->SetText({});
    UserApi::GetDedAsset({this, [this](const std::optional<AssetBundleUrlResponse>& reply) {
                              requestText->SetText("Last request: " + JsonEx::ToText(JsonEx::From(reply)));
                          }});
}

void AndroidTestPanel::OnTimeChange(float value) const
{
    AppSettings::correctedTime = value / 100;
    speedText->SetText('+' + Numbers::ToText(AppSettings::correctedTime) + " сек");
}
