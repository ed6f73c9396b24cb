#pragma once

#include "setup/bluetooth/IBluetoothHelper.h"
#include "setup/native/ApplePlugins.h"

namespace EKelintaWiFi::Bluetooth::Helpers {

/// The iOS adapter, which can only look for devices.
class IOSBluetoothHelper : public TestBluetoothHelper
{
public:
    static QString GetBluetoothStateString();

    void Init() override;
    bool EnableBluetooth() override;
    bool IsBluetoothEnabled() override { return Ask(&IIosPlugin::IsBluetoothEnabled_ios); }
    bool StartDiscovery() override { return Ask(&IIosPlugin::StartScan_ios); }
    bool CancelDiscovery() override { return Ask(&IIosPlugin::StopScan_ios); }
    bool IsDiscovering() override { return Ask(&IIosPlugin::IsBluetoothScanning_ios); }

private:
    /// False without the plug-in.
    static bool Ask(bool (IIosPlugin::*function)());

    Lifetime _lifetime;
};

} // namespace EKelintaWiFi::Bluetooth::Helpers
