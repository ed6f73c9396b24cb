/*
 * Passes codes from the camera reader on to onCodeRead and restarts the camera once permission is
 * given, with _shown tying that answer to the current showing.
 */
#include "setup/qr/QrScanner.h"

#include "foundation/log/DebugEx.h"
#include "setup/wifi/PlatformsManager.h"

namespace EKelintaWiFi::UI {

void QrScanner::OnEnable()
{
    // OnEnable runs at each showing, and a second subscription would raise onCodeRead twice for
    // one code.
    if (!qrCodeWebCamRead->qrCodeRead.HasSubscribers()) {
        qrCodeWebCamRead->qrCodeRead.Subscribe(this, [this](const QString& text) {
            DebugEx::Log("A QR code was read"); // Not its text, which may hold a password.
            onCodeRead(text);
        });
    }
    CheckCamera();
}

void QrScanner::CheckCamera()
{
    PlatformsManager::I->RequestCameraPermissions({_shown, [this](bool isGranted) {
                                                       if (isGranted)
                                                           qrCodeWebCamRead->ReInit();
                                                   }});
}

} // namespace EKelintaWiFi::UI
