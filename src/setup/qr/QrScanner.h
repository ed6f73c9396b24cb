#pragma once

#include "setup/qr/QrCodeWebCamRead.h"

namespace EKelintaWiFi::UI {

/// The camera view of the password page. It asks for the camera each time that it is shown.
class QrScanner : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EKelintaWiFi::CameraQrCode::QrCodeWebCamRead, qrCodeWebCamRead)

public:
    void Show() const { SetActive(true); }
    Q_INVOKABLE void Close() const { SetActive(false); }
    void CheckCamera();

    Event<const QString&> onCodeRead;

protected:
    void OnEnable() override;
    void OnDisable() override { _shown.Renew(); }

private:
    Lifetime _shown;
};

} // namespace EKelintaWiFi::UI
