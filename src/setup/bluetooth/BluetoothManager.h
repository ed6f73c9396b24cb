#pragma once

#include "setup/bluetooth/IBluetoothHelper.h"

namespace EKelintaWiFi::Bluetooth {

/// The application's one way to the Bluetooth adapter.
class BluetoothManager
{
public:
    /// Null before `Start`.
    static inline std::unique_ptr<BluetoothManager> I;

    /// The first call picks the platform's helper. The first listener stays for as long as its owner lives.
    static void Start(const Owner& owner, IBluetoothCallback* callback);

    void Init();
    void SetCallback(const Owner& owner, IBluetoothCallback* callback) const { helper->SetCallback(owner, callback); }

    bool EnableBluetooth() const { return helper->EnableBluetooth(); }
    bool DisableBluetooth() const { return helper->DisableBluetooth(); }
    bool IsBluetoothEnabled() const { return helper->IsBluetoothEnabled(); }
    bool StartDiscovery() const { return helper->StartDiscovery(); }
    bool CancelDiscovery() const { return helper->CancelDiscovery(); }
    bool IsDiscovering() const { return helper->IsDiscovering(); }
    void Connect(const QString& deviceName) const { helper->Connect(deviceName); }
    void Disconnect() const { helper->Disconnect(); }
    void Send(const QString& msg) const { helper->Send(msg); }

private:
    std::unique_ptr<IBluetoothHelper> helper;
};

} // namespace EKelintaWiFi::Bluetooth
