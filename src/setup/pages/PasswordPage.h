#pragma once

#include "engine/widgets/Field.h"
#include "setup/pages/Page.h"
#include "setup/qr/QrScanner.h"

namespace EKelintaWiFi::UI {

/// Asks for the home network's name and password.
class PasswordPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EKelintaWiFi::UI::QrScanner, qrScanner)
    SCENE_OBJECT(qrScannerButton)
    SCENE_REF(Label, ssidText)
    SCENE_REF(Field, ssidInputField)
    SCENE_REF(Field, passwordInputField)
    // The complaints: a 5 GHz network, a failed check, a reserved name, more than the device can store.
    SCENE_OBJECT(errorText)
    SCENE_OBJECT(errorConnectText)
    SCENE_OBJECT(errorName)
    SCENE_OBJECT(errorLength)
    SCENE_REF(UIPage, previousManualSetupPage)

public:
    /// The last password check did not fail.
    static inline bool isCanConnect = true;

    void Show() override;
    void Refresh() override;
    void Hide() override;
    UIPage* GetPreviousPage() override;
    UIPage* GetNextPage() override;

    Q_INVOKABLE void EditSsid();
    Q_INVOKABLE void ScanQRCode() const { qrScanner->Show(); }
    void ToggleMode(bool isEdit);
    void UpdateSsid(const std::optional<WiFiScanResult>& result);
    /// As `UpdateSsid`, and the page keeps this network in place of the one that the phone is on.
    void UpdateSelect(const WiFiScanResult& result);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    QString Ssid() const { return _editMode ? ssidInputField->Text() : ssidText->Text(); }
    void CheckLengths();
    void OnCodeRead(const QString& text);

    bool _editMode = false;
    bool _isDefault = true;
    bool _ssidSelected = false;
};

} // namespace EKelintaWiFi::UI
