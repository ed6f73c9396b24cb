#pragma once

#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// Picks the route by the colour of the device's light.
class StartPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(text1)
    SCENE_OBJECT(text2)
    SCENE_REF(UIPage, errorPage)
    SCENE_OBJECT(manualSetupButton)
    SCENE_REF(UIPage, manualSetupPageFromButton)
    SCENE_REF(UIPage, manualSetupPage)
    // How to join a network by hand, on a phone and on a computer.
    SCENE_OBJECT(mobileManualHintPage)
    SCENE_OBJECT(pcManualHintPage)

public:
    void Show() override;

    Q_INVOKABLE void OnGreenLed() const;
    Q_INVOKABLE void OnRedLed() const;
    Q_INVOKABLE void OnBlueLed() const;
    Q_INVOKABLE void OnManualSetup() const;

private:
    static void SetRoute(SetupMode mode, bool isManual);
};

} // namespace EKelintaWiFi::UI
