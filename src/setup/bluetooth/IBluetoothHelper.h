#pragma once

#include "setup/bluetooth/BluetoothCallback.h"

namespace EKelintaWiFi::Bluetooth {

/// One platform's Bluetooth adapter, and the source of its events.
class IBluetoothHelper : public BluetoothCallback
{
public:
    virtual void Init() = 0;
    virtual bool EnableBluetooth() = 0;
    virtual bool DisableBluetooth() = 0;
    virtual bool IsBluetoothEnabled() = 0;
    virtual bool StartDiscovery() = 0;
    virtual bool CancelDiscovery() = 0;
    virtual bool IsDiscovering() = 0;
    // Returns nothing; success and failure have events of their own, `OnConnected` and
    // `OnConnectionFailed`.
    virtual void Connect(const QString& deviceName) = 0;
    virtual void Disconnect() = 0;
    virtual void Send(const QString& msg) = 0;
};

/// A platform without Bluetooth.
class TestBluetoothHelper : public IBluetoothHelper
{
public:
    void Init() override {}
    bool EnableBluetooth() override { return false; }
    bool DisableBluetooth() override { return false; }
    bool IsBluetoothEnabled() override { return false; }
    bool StartDiscovery() override { return false; }
    bool CancelDiscovery() override { return false; }
    bool IsDiscovering() override { return false; }
    // Raises no event either, so a listener hears nothing of the attempt.
    void Connect(const QString& /*deviceName*/) override {}
    void Disconnect() override {}
    void Send(const QString& /*msg*/) override {}
};

} // namespace EKelintaWiFi::Bluetooth
