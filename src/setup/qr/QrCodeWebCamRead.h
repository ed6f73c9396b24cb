#pragma once

#include "engine/camera/CameraFeed.h"
#include "engine/core/Component.h"
#include "engine/widgets/Picture.h"

namespace EKelintaWiFi::CameraQrCode {

/// Shows the first camera, and looks for a QR code in it once a second.
class QrCodeWebCamRead : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, rawImage)
    /// Off where somebody has to ask for the camera's permission first, and then calls `ReInit`.
    SCENE_VALUE(bool, startsByItself, true)

public:
    static std::optional<QString> Decode(const QImage& frame);

    /// Starts the camera anew.
    void ReInit();

    /// Raised every second for as long as a code is in view.
    Event<const QString&> qrCodeRead;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnQuit() override { _camTexture.reset(); }

private:
    Routine DecodeQR();

    std::unique_ptr<CameraFeed> _camTexture;
};

} // namespace EKelintaWiFi::CameraQrCode
