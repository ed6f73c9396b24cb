/*
 * Plays the native Mac and iPhone plug-ins for tests. Constructing a plug-in sets the platform
 * kind and makes the object the singleton instance, so code that asks for the plug-in gets this
 * one. Requests come in through the overrides, and answers go back through the delegate that
 * RegisterCallbackDelegate stores, so that call has to come before the first answer. The Mac scans
 * and joins the shared Airwaves on the test's thread and keeps the outcome for its getters.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"
#include "setup/native/ApplePlugins.h"
#include "tests/setup/plugins/Airwaves.h"

#include <QCoreApplication>
#include <thread>

/// Installs itself as the machine's plug-in, and calls back from a thread of its own.
template <class Plugin, Platform::Kind Kind>
class ScriptedPlugin : public Plugin
{
public:
    ScriptedPlugin()
    {
        Platform::Override().kind = Kind;
        Singleton<Plugin>::SetInstance(this);
    }
    ~ScriptedPlugin() override { Singleton<Plugin>::SetInstance(nullptr); }

    void RegisterCallbackDelegate(NativeCallbackDelegate entry) override { _invoke = entry; }
    void RegisterMessageHandler(NativeMessageDelegate /*entry*/) override {}

protected:
    // The temporary jthread joins when it is destroyed at the end of this statement. The callback
    // therefore runs on another thread, yet has finished when Answer returns, so a caller holding
    // a lock that the callback needs would deadlock.
    void Answer(NativeHandle handle, const QString& text) const { std::jthread(_invoke, handle, text); }

private:
    NativeCallbackDelegate _invoke = nullptr;
};

/// A Mac. Its blocking calls come from a worker thread, so they wait for the test's own thread to do the work.
class ScriptedMac : public ScriptedPlugin<IMacPlugin, Platform::Kind::MacOS>
{
public:
    explicit ScriptedMac(Airwaves& air) : _air(air) {}

    void InitLogs_mac(NativeHandle log, NativeHandle, NativeHandle) override { Answer(log, "The plug-in is ready"); }
    bool GetWiFiState_mac() override { return !_air.joined.isEmpty(); }
    QString GetSSID_mac() override { return _air.joined; }
    QString GetScanWiFiResults_mac() override { return _results; }
    QString GetConnectToWiFiResult_mac() override { return _isJoined ? "true" : "false"; }
    void ShowMessage_mac() override {}

    void ScanWiFi_mac() override
    {
        OnTestThread([this] {
            ++_air.scans;
            _results = _air.ScanJson();
        });
    }

    bool ConnectToWiFi_mac(const QString& ssid, const QString& password, bool /*checkPassword*/) override
    {
        OnTestThread([&] { _isJoined = _air.Join(ssid, password); });
        return _isJoined;
    }

private:
    static void OnTestThread(const std::function<void()>& work)
    {
        // The blocking connection returns once the work has run, so callers may capture locals by
        // reference and read the result straight after. It needs an event loop turning on the
        // application's thread, and a call from that thread itself would deadlock.
        QMetaObject::invokeMethod(QCoreApplication::instance(), work, Qt::BlockingQueuedConnection);
    }

    Airwaves& _air;
    QString _results;
    bool _isJoined = false;
};

/// An iPhone with one Bluetooth device nearby.
class ScriptedIphone : public ScriptedPlugin<IIosPlugin, Platform::Kind::IOS>
{
public:
    void InitBluetooth_ios(NativeHandle found) override { _found = found; }
    bool IsBluetoothEnabled_ios() override { return true; }
    bool IsBluetoothScanning_ios() override { return _isScanning; }
    QString GetBluetoothStateString_ios() override { return "Powered on"; }
    bool StopScan_ios() override { return std::exchange(_isScanning, false); }

    bool StartScan_ios() override
    {
        // The exchange clears the handle, so it is answered once per InitBluetooth_ios and a
        // second scan passes 0. The device is reported before _isScanning turns true.
        Answer(std::exchange(_found, 0), R"({"name":"Desk speaker","address":"02:00:00:00:00:07"})");
        return _isScanning = true;
    }

    void GetSomeDataWithCallback(const QString& key, NativeHandle completion) override
    {
        Answer(completion, QString(R"({"Success":true,"ValueStr":"%1","ValueInt":7})").arg(key));
    }

private:
    NativeHandle _found = 0;
    bool _isScanning = false;
};
