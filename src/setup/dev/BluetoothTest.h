#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "setup/bluetooth/BluetoothCallback.h"

/// A developer's screen for the Bluetooth adapter.
class BluetoothTest : public Component, public EKelintaWiFi::Bluetooth::IBluetoothCallback
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(discoveryLoading)
    SCENE_REF(Label, isBluetoothEnabledText)
    SCENE_REF(Label, isDiscoveringText)
    SCENE_REF(Label, logsText)
    SCENE_REF(Dropdown, devicesDropdown)

public:
    Q_INVOKABLE void EnableBluetooth();
    Q_INVOKABLE void DisableBluetooth();
    Q_INVOKABLE void StartDiscovery();
    Q_INVOKABLE void CancelDiscovery();
    Q_INVOKABLE void Connect();
    Q_INVOKABLE void Disconnect();
    void AddLog(const QString& text);

    void OnDisconnect(const QString& text) override { AddLog("Disconnect: " + text); }
    void OnConnectionLost(const QString& text) override { AddLog("ConnectionLost: " + text); }
    void OnConnected(const QString& text) override { AddLog("OnConnected: " + text); }
    void OnConnectionFailed(const QString& text) override { AddLog("OnConnectionFailed: " + text); }
    void OnMsgReceived(const QString& text) override { AddLog("OnMsgReceived: " + text); }
    void OnIOException(const QString& text) override { AddLog("OnIOException: " + text); }
    void OnDeviceFound(const EKelintaWiFi::Bluetooth::BluetoothDevice& device) override;

    QStringList logs;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool CheckPermission();
};
