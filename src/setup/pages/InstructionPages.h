#pragma once

#include "setup/pages/StartPage.h"

// The pages that only tell the user what to do.

namespace EKelintaWiFi::UI {

/// For a device that reports a fault. It goes on along the blue route.
class Page2Error : public Page
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ToNext() override { Pages().GetPage<StartPage>()->OnBlueLed(); }
};

/// Explains the manual route to somebody who has chosen it over the automatic one.
class ManualSetupFromButtonPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
};

/// Asks the user to join the device's own network.
class ManualSetupPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, previousFromButtonPage)

public:
    UIPage* GetPreviousPage() override
    {
        return Platforms().IsWifiSetupSupport() ? previousFromButtonPage : previousPage;
    }
};

} // namespace EKelintaWiFi::UI
