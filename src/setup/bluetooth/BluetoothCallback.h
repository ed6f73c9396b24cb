/*
 * Defines the adapter's events and a relay that has the same interface as its listener. Whoever
 * raises an event calls the relay, which hands it to the one registered listener, or drops it when
 * there is none or its owner is gone. Events are not queued, so a listener gets only what happens
 * after it was set.
 */
#pragma once

#include "engine/core/Owner.h"
#include "foundation/json/Json.h"

namespace EKelintaWiFi::Bluetooth {

struct BluetoothDevice
{
    QString name;
    QString address;

    JSON_RECORD(BluetoothDevice, name, address)
};

/// The events of the Bluetooth adapter, on the main thread.
class IBluetoothCallback
{
public:
    virtual ~IBluetoothCallback() = default;

    virtual void OnDisconnect(const QString& text) = 0;
    virtual void OnConnectionLost(const QString& text) = 0;
    virtual void OnConnected(const QString& text) = 0;
    virtual void OnConnectionFailed(const QString& text) = 0;
    virtual void OnMsgReceived(const QString& text) = 0;
    virtual void OnIOException(const QString& text) = 0;
    virtual void OnDeviceFound(const BluetoothDevice& device) = 0;
};

/// Passes every event on to a listener, for as long as that lives.
class BluetoothCallback : public IBluetoothCallback
{
public:
    // Replaces any earlier listener. The pointer is not owned, so `owner` must not outlive the
    // listener: its life is the only thing checked before a call.
    void SetCallback(const Owner& owner, IBluetoothCallback* listener)
    {
        _owner = owner;
        callback = listener;
    }
    // The pointer may dangle once the owner is dead, so both conditions are needed before it is
    // used.
    bool HasCallback() const { return callback && _owner.IsAlive(); }

    void OnDisconnect(const QString& text) override { Forward(&IBluetoothCallback::OnDisconnect, text); }
    void OnConnectionLost(const QString& text) override { Forward(&IBluetoothCallback::OnConnectionLost, text); }
    void OnConnected(const QString& text) override { Forward(&IBluetoothCallback::OnConnected, text); }
    void OnConnectionFailed(const QString& text) override { Forward(&IBluetoothCallback::OnConnectionFailed, text); }
    void OnMsgReceived(const QString& text) override { Forward(&IBluetoothCallback::OnMsgReceived, text); }
    void OnIOException(const QString& text) override { Forward(&IBluetoothCallback::OnIOException, text); }
    void OnDeviceFound(const BluetoothDevice& device) override { Forward(&IBluetoothCallback::OnDeviceFound, device); }

private:
    // `T` is the event's argument type, a text or a device. The call through the member pointer is
    // still virtual, so it reaches the listener's own override.
    template <class T>
    void Forward(void (IBluetoothCallback::*event)(const T&), const T& argument) const
    {
        if (HasCallback())
            (callback->*event)(argument);
    }

    Owner _owner;
    IBluetoothCallback* callback = nullptr;
};

} // namespace EKelintaWiFi::Bluetooth
