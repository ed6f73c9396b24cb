#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "setup/wifi/PlatformsManager.h"

/// A developer's screen that keeps the macOS plug-in busy.
class MacOSTest : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, resultsText)

public:
    Q_INVOKABLE static void OnClick();
    Q_INVOKABLE static void OnWiFiConnect();
    Q_INVOKABLE static void OnScanWifi();
    /// Throws without the plug-in.
    static void ShowMessage_mac();

protected:
    void OnStart() override;

private:
    void Poll();

    PlatformsManager _platformsManager;
};
