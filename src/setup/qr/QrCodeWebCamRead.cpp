/*
 * Shows a camera's picture and reports the text of QR codes in it. OnFrame hands new frames to
 * rawImage, while DecodeQR takes the current frame on its own slower beat; both cope with having
 * no camera. OnEnable starts that loop even if startsByItself is off, so a later ReInit has to
 * supply just the camera.
 */
#include "setup/qr/QrCodeWebCamRead.h"

#include "engine/scene/Stage.h"
#include "foundation/log/DebugEx.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace EKelintaWiFi::CameraQrCode {

std::optional<QString> QrCodeWebCamRead::Decode(const QImage& frame)
{
    if (frame.isNull())
        return std::nullopt;
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    // The view points into grey, which must stay alive until the read is done. Rows of a QImage
    // may be padded, so the row length is passed as well.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    // This runs on the main thread, so it has to be quick rather than thorough.
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false).setTryHarder(false);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? std::optional(QString::fromStdString(result.text())) : std::nullopt;
}

void QrCodeWebCamRead::ReInit()
{
    _camTexture.reset();
    const QStringList cameras = CameraFeed::Devices();
    if (cameras.empty())
        return;
    DebugEx::Log("Camera: " + cameras.first());
    _camTexture = std::make_unique<CameraFeed>(cameras.first(), Stage::Get().size().toSize());
    _camTexture->Play();
}

void QrCodeWebCamRead::OnEnable()
{
    if (startsByItself)
        ReInit();
    StartRoutine(DecodeQR());
}

void QrCodeWebCamRead::OnFrame()
{
    // Equal cache keys mean the same image, so an unchanged frame is not set again.
    if (_camTexture && _camTexture->Frame().cacheKey() != rawImage->Image().cacheKey())
        rawImage->SetImage(_camTexture->Frame());
}

void QrCodeWebCamRead::OnDisable()
{
    _camTexture.reset();
    if (rawImage)
        rawImage->SetImage({});
}

Routine QrCodeWebCamRead::DecodeQR()
{
    while (true) {
        co_await RealSeconds(1.0f);
        if (const auto text = Decode(_camTexture ? _camTexture->Frame() : QImage()))
            qrCodeRead(*text);
    }
}

} // namespace EKelintaWiFi::CameraQrCode
