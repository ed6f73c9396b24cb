#pragma once

#include <QString>

// The native functions of the macOS and iOS plug-ins. A port installs them with `Singleton<...>::SetInstance`.

/// Stands for an action of the application, and serves one call; 0 stands for none.
using NativeHandle = quintptr;
using NativeCallbackDelegate = void (*)(NativeHandle actionPtr, const QString& data);
using NativeMessageDelegate = void (*)(const QString& message, const QString& data);

/// What both plug-ins have.
class INativePlugin
{
public:
    virtual ~INativePlugin() = default;

    virtual void RegisterCallbackDelegate(NativeCallbackDelegate entry) = 0;
    virtual void RegisterMessageHandler(NativeMessageDelegate entry) = 0;
};

/// WiFi on macOS.
class IMacPlugin : public INativePlugin
{
public:
    virtual void InitLogs_mac(NativeHandle log, NativeHandle warning, NativeHandle error) = 0;
    virtual bool GetWiFiState_mac() = 0;
    virtual QString GetSSID_mac() = 0;
    /// Blocks, so it is called on a worker thread.
    virtual void ScanWiFi_mac() = 0;
    /// A JSON array of networks; anything else when there has been no scan.
    virtual QString GetScanWiFiResults_mac() = 0;
    /// Blocks, so it is called on a worker thread.
    virtual bool ConnectToWiFi_mac(const QString& ssid, const QString& password, bool checkPassword) = 0;
    /// "true" or "false".
    virtual QString GetConnectToWiFiResult_mac() = 0;
    virtual void ShowMessage_mac() = 0;
};

/// Bluetooth on iOS.
class IIosPlugin : public INativePlugin
{
public:
    virtual void InitBluetooth_ios(NativeHandle found) = 0;
    virtual bool IsBluetoothEnabled_ios() = 0;
    virtual bool IsBluetoothScanning_ios() = 0;
    virtual bool StartScan_ios() = 0;
    virtual bool StopScan_ios() = 0;
    virtual QString GetBluetoothStateString_ios() = 0;
    virtual void GetSomeDataWithCallback(const QString& key, NativeHandle completion) = 0;
};
