/*
 * Turns each adapter operation into a call, by method name, on one Java object and converts the
 * answer to a C++ type. `Init` has to run first, since it creates the object that the other
 * methods use.
 */
#pragma once

#include "setup/bluetooth/IBluetoothHelper.h"
#include "setup/native/AndroidUtils.h"

namespace Bluetooth {

/// Android's adapter, through the plug-in, which reports no events.
class AndroidBluetoothHelper : public EKelintaWiFi::Bluetooth::IBluetoothHelper
{
public:
    void Init() override
    {
        // A repeated call keeps the existing object but asks for the default adapter again.
        if (!_adapter)
            _adapter = AndroidUtils::NewObject(AdapterClass());
        Call("getDefaultAdapter");
    }

    bool EnableBluetooth() override { return JavaCast<bool>(Call("enable")); }
    bool DisableBluetooth() override { return JavaCast<bool>(Call("disable")); }
    bool IsBluetoothEnabled() override { return JavaCast<bool>(Call("isEnabled")); }
    // Not part of the common interface, so it can be reached only through this type.
    QStringList GetBoundDeviceNames() const { return JavaCast<QStringList>(Call("getBoundDeviceNames")); }
    bool StartDiscovery() override { return JavaCast<bool>(Call("startDiscovery")); }
    bool CancelDiscovery() override { return JavaCast<bool>(Call("cancelDiscovery")); }
    bool IsDiscovering() override { return JavaCast<bool>(Call("isDiscovering")); }
    void Connect(const QString& deviceName) override { Call("connect", {deviceName}); }
    void Disconnect() override { Call("disconnect"); }
    void Send(const QString& msg) override { Call("send", {msg}); }

private:
    static QString AdapterClass() { return AndroidUtils::Class("HostBluetoothAdapter"); }

    // The compiler cannot check the method names, so they have to match those of the Java class
    // exactly. A call that yields nothing becomes an empty `JavaValue`, which the callers then
    // cast to their own result type.
    JavaValue Call(const QString& method, const JavaArguments& arguments = {}) const
    {
        return AndroidUtils::CallOn(_adapter, AdapterClass(), method, arguments).value_or(JavaValue());
    }

    JavaObject _adapter;
};

} // namespace Bluetooth
