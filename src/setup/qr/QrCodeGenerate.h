#pragma once

#include <QImage>

namespace EKelintaWiFi::CameraQrCode {

/// Draws texts as QR codes.
class QrCodeGenerate
{
public:
    /// `margin` is in modules. Null for a text that is empty or too long for a code.
    static QImage Encode(const QString& textForEncoding, int width, int height, int margin);
    static QImage GenerateQrCode(const QString& text, int width, int height) { return Encode(text, width, height, 2); }
};

} // namespace EKelintaWiFi::CameraQrCode
