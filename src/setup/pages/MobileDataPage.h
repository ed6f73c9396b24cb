#pragma once

#include "setup/pages/ConditionPage.h"

namespace EKelintaWiFi::UI {

/// Waits until mobile data is off: a phone would otherwise go round a WiFi network that has no internet.
class MobileDataPage : public ConditionPage
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, greenPageContainer)
    /// The next page on every other route.
    SCENE_REF(UIPage, redPageContainer)

public:
    /// The finish page has sent the user here, and is the page to return to.
    static inline bool finishMode = false;

    void Show() override;
    UIPage* GetNextPage() override;

    void CheckMobile();
    Q_INVOKABLE static void OpenMobileSetting();

private:
    void Check() override { CheckMobile(); }

    bool _connected = false;
};

} // namespace EKelintaWiFi::UI
