/*
 * Encodes text as a QR matrix with ZXing and turns it into an image; a failure is logged and gives
 * a null image.
 */
#include "setup/qr/QrCodeGenerate.h"

#include "foundation/log/DebugEx.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace EKelintaWiFi::CameraQrCode {

QImage QrCodeGenerate::Encode(const QString& textForEncoding, int width, int height, int margin)
{
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(margin);
        const auto pixels = ZXing::ToMatrix<uchar>(writer.encode(textForEncoding.toStdWString(), width, height));
        // This QImage borrows the bytes of pixels, one per pixel and width() per row. The
        // conversion makes the copy that may outlive them.
        return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8)
            .convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception& error) {
        DebugEx::LogException(error);
        return {};
    }
}

} // namespace EKelintaWiFi::CameraQrCode
