#pragma once

#include "setup/pages/ConditionPage.h"

namespace EKelintaWiFi::UI {

/// Makes sure that WiFi is on and, for a route that scans, the location service too.
class CheckWIFIPage : public ConditionPage
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, nextPageContainer)
    SCENE_REF(UIPage, redPageContainer)
    SCENE_OBJECT(wifiText)
    SCENE_OBJECT(locationText)
    SCENE_OBJECT(enableButton)

public:
    void Show() override;
    void Refresh() override;
    UIPage* GetNextPage() override;

    /// The system's location settings are not opened unasked (`isInit`), except right after a permission question.
    Q_INVOKABLE void RequestPermissions(bool isInit);
    void CheckWiFi();

private:
    void Check() override { CheckWiFi(); }

    bool _connected = false;
    bool _location = false;
    bool _permission = false;
};

} // namespace EKelintaWiFi::UI
