/*
 * Writes QR codes and reads them back from simulated camera pictures, then parses the WiFi text
 * that such codes carry. Both halves also cover input that has to yield nothing.
 */
#include "setup/qr/QrCodeGenerate.h"
#include "setup/qr/QrCodeWebCamRead.h"
#include "setup/qr/WiFiCode.h"
#include "tests/setup/TiltedPhoto.h"

using namespace EKelintaWiFi::CameraQrCode;

TEST(QrCode, IsReadBackFromATiltedPicture)
{
    // Letters outside ASCII show that the text survives encoding and decoding.
    const QString text = "WIFI:T:WPA;S:Домик;P:pässword;;";
    const QImage code = QrCodeGenerate::GenerateQrCode(text, 256, 256);
    EXPECT_EQ(code.size(), QSize(256, 256));
    for (const double degrees : {0, 17, -35, 100})
        EXPECT_EQ(QrCodeWebCamRead::Decode(TiltedPhoto(code, degrees)), text) << degrees;

    // Just the grey ground without a code, and then no picture at all.
    EXPECT_EQ(QrCodeWebCamRead::Decode(TiltedPhoto({})), std::nullopt);
    EXPECT_EQ(QrCodeWebCamRead::Decode({}), std::nullopt);
    // Lower-case text needs byte mode, where the largest QR code holds 2953 bytes.
    EXPECT_TRUE(QrCodeGenerate::GenerateQrCode(QString(9000, 'x'), 256, 256).isNull());
}

TEST(QrCode, OfARouterNamesItsNetwork)
{
    // The escaped semicolon does not end the password, so the "S:" inside it is not taken for the
    // name.
    const auto code = WiFiCode::Parse(R"(WIFI:P:a\;S:b\\;T:WPA;S:My\:Home;;)");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->ssid, "My:Home");
    EXPECT_EQ(code->password, R"(a;S:b\)");
    EXPECT_FALSE(WiFiCode::Parse("WIFI:P:nameless;;"));
    EXPECT_FALSE(WiFiCode::Parse("https://example.org/S:x;"));
}
