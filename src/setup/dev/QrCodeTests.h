#pragma once

#include "engine/widgets/Label.h"
#include "foundation/log/DebugEx.h"
#include "setup/qr/QrCodeGenerate.h"
#include "setup/qr/QrCodeWebCamRead.h"

namespace EKelintaWiFi::CameraQrCode {

/// A developer's screen that draws a code.
class QrCodeGenerateTest : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, qrCodeStr, "https://example.org/")
    SCENE_REF(Picture, generatedQrCode)

public:
    Q_INVOKABLE void Generate() const
    {
        generatedQrCode->SetImage(QrCodeGenerate::GenerateQrCode(qrCodeStr, 256, 256));
    }
};

/// A developer's screen that shows what the camera reads.
class QrCodeReadTest : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EKelintaWiFi::CameraQrCode::QrCodeWebCamRead, qrCodeRead)
    SCENE_REF(Label, resultText)

protected:
    void OnStart() override
    {
        qrCodeRead->qrCodeRead.Subscribe(this, [this](const QString& text) {
            DebugEx::LogWarning("result: a code was read"); // Not its text, which may hold a password.
            resultText->SetText(text);
        });
    }
};

} // namespace EKelintaWiFi::CameraQrCode
