#pragma once

#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// Tries the password on the home network, twice if need be, before any device is given it.
class WifiCheck : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIPage, successPage)

public:
    void Refresh() override;

private:
    Routine CheckPassword();
    static void ConnectToWifi(const Callback<bool>& onWifiConnected);
};

} // namespace EKelintaWiFi::UI
