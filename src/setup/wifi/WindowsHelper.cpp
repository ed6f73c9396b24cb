#include "setup/wifi/WindowsHelper.h"

#include <QNetworkInterface>

namespace EKelintaWiFi::WiFiHelpers {

bool WindowsHelper::GetWifiState()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& adapter) {
        return adapter.type() == QNetworkInterface::Wifi && adapter.flags().testFlag(QNetworkInterface::IsUp);
    });
}

} // namespace EKelintaWiFi::WiFiHelpers
