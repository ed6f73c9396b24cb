#include "setup/pages/PasswordPage.h"

#include "app/session/Session.h"
#include "device/protocol/RequestData.h"
#include "engine/camera/CameraFeed.h"
#include "engine/platform/Settings.h"
#include "foundation/language/Lang.h"
#include "net/testing/TestHelper.h"
#include "setup/pages/FinishPage.h"
#include "setup/pages/WiFiSelectPage.h"
#include "setup/qr/WiFiCode.h"

namespace EKelintaWiFi::UI {

void PasswordPage::OnCreate()
{
    ssidInputField->onValueChanged.Subscribe(this, [this] { CheckLengths(); });
    passwordInputField->onValueChanged.Subscribe(this, [this] { CheckLengths(); });
    qrScanner->onCodeRead.Subscribe(this, &PasswordPage::OnCodeRead);
}

void PasswordPage::OnDisable()
{
    Page::OnDisable();
    if (qrScanner)
        qrScanner->Close();
}

void PasswordPage::Show()
{
    Page::Show();
    errorConnectText.SetActive(!isCanConnect);
    if (TestHelper::IsTestMode() && !Session::I())
        passwordInputField->SetText(Settings::Get().testWifiPassword);
}

void PasswordPage::Refresh()
{
    Page::Refresh();
    qrScannerButton.SetActive(!CameraFeed::Devices().empty());
    ToggleMode(_isDefault && Wizard().isManualSetup);

    const bool isPermitted = Platforms().CheckLocationPermission();
    if (!isPermitted)
        SetLoading([] { return Lang::Text("GetPermissions"); }, false);
    if (_isDefault && Wizard().isAutoSetup()) {
        Platforms().GetSSID({_visit, [this](const std::optional<WiFiScanResult>& current) {
                                 UpdateSsid(current);
                                 LoadingDone();
                             }});
    }
    if (isPermitted)
        LoadingDone();
}

void PasswordPage::Hide()
{
    Page::Hide();
    Wizard().currentSsid = Ssid();
    Wizard().currentPassword = passwordInputField->Text();
}

void PasswordPage::EditSsid()
{
    if (Wizard().isManualSetup)
        ToggleMode(!_editMode);
    else
        Pages().ShowPage<WiFiSelectPage>();
}

void PasswordPage::ToggleMode(bool isEdit)
{
    if (Wizard().isManualSetup)
        ssidText->SetText(ssidInputField->Text());
    _editMode = isEdit;
    ssidInputField->SetActive(isEdit);
    ssidText->SetActive(!isEdit);
}

void PasswordPage::UpdateSelect(const WiFiScanResult& result)
{
    _isDefault = false;
    UpdateSsid(result);
}

void PasswordPage::UpdateSsid(const std::optional<WiFiScanResult>& result)
{
    Wizard().currentWifi = result;
    _ssidSelected = result.has_value();
    if (result) {
        ssidText->SetText(result->GetSsid());
        ssidInputField->SetText(result->GetSsid());
        errorText.SetActive(result->Is5G());
        errorName.SetActive(!result->Is5G() && !result->IsValidName());
    }
    CheckLengths();
}

void PasswordPage::CheckLengths()
{
    errorLength.SetActive(Ssid().toUtf8().size() > RequestData::MaxSsidBytes ||
                          passwordInputField->Text().toUtf8().size() > RequestData::MaxPasswordBytes);
    Pages().UpdateView();
}

void PasswordPage::OnCodeRead(const QString& text)
{
    if (const auto code = WiFiCode::Parse(text)) {
        qrScanner->Close();
        // A scan knows the network's band and security better than a sticker does.
        const auto& shown = Wizard().currentWifi;
        UpdateSelect(shown && shown->GetSsid() == code->ssid ? *shown : WiFiScanResult{code->ssid, code->security});
        passwordInputField->SetText(code->password);
    }
}

UIPage* PasswordPage::GetPreviousPage()
{
    return Wizard().isManualSetup ? previousManualSetupPage : previousPage;
}

UIPage* PasswordPage::GetNextPage()
{
    if (errorLength.IsActive())
        return nullptr;
    if (Wizard().isManualSetup)
        return Pages().GetPage<FinishPage>();
    return errorText.IsActive() || errorName.IsActive() || !_ssidSelected ? nullptr : nextPage;
}

} // namespace EKelintaWiFi::UI
