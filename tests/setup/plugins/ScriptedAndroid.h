/*
 * Plays the Android side of the native interface: it registers itself as the host, and calls that
 * would go to Java are answered from its public switches and the simulated networks. Static calls
 * return their answer directly, while most calls on an object reply through the callback passed as
 * their last argument. Every call is noted before it is answered, so a test can count calls and
 * look at their arguments even when they fail. An unknown method throws, as a missing Java method
 * would.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"
#include "setup/native/IAndroidHost.h"
#include "tests/setup/plugins/Airwaves.h"

#include <QSet>

#include <thread>

/// Makes the machine an Android phone with the application's plug-in, which answers from a thread of its own.
class ScriptedAndroid : public IAndroidHost
{
public:
    static inline const QString FineLocation = "android.permission.ACCESS_FINE_LOCATION";

    // Keeps a reference, so the networks must outlive the phone, and a change made by a test is
    // seen by the next call.
    explicit ScriptedAndroid(Airwaves& air) : _air(air)
    {
        Platform::Override().kind = Platform::Kind::Android;
        Singleton<IAndroidHost>::SetInstance(this);
    }
    // The host is not owned by the singleton, so it has to be withdrawn before the object is gone.
    ~ScriptedAndroid() override { Singleton<IAndroidHost>::SetInstance(nullptr); }

    QString sdk = "33";
    QSet<QString> granted;
    // Decides only what a request brings. A test can still add to `granted` directly, as if the
    // user had changed the settings later.
    bool userGrants = true;
    bool isLocationOn = true;
    bool isOnMobileData = false;
    bool hidesName = false;
    bool isBluetoothOn = false;
    bool isDiscovering = false;
    /// "Class.method" of every call, and the text arguments of the last one of each.
    QStringList calls;
    // The texts of an earlier call of the same method are overwritten, while `calls` keeps the
    // repeats.
    QMap<QString, QStringList> arguments;

    // The object refers back to this phone and must not be used after it.
    JavaObject CurrentActivity() override { return std::make_shared<Instance>(*this, "Activity"); }
    JavaObject NewObject(const QString& className) override { return std::make_shared<Instance>(*this, className); }
    bool HasPermission(const QString& permission) override { return granted.contains(permission); }
    bool IsLocationEnabled() override { return isLocationOn; }
    // Gives no answer; the caller learns the outcome by asking HasPermission() again.
    void RequestPermission(const QString& permission) override
    {
        if (userGrants)
            granted << permission;
    }

    JavaValue CallStatic(const QString& className, const QString& method, const JavaArguments& given) override
    {
        const QString call = Note(className, method, given);
        if (call == "Utils.GetSdkInt")
            return sdk;
        // Answered as a text, not as a bool.
        if (call == "WifiHelper.getWiFiConnected")
            return QString(_air.joined.isEmpty() ? "false" : "true");
        // Mobile data takes precedence, even when a network is joined.
        if (call == "WifiHelper.getNetworkType")
            return QString(isOnMobileData ? "TYPE_MOBILE" : _air.joined.isEmpty() ? "NotConnected" : "TYPE_WIFI 2412");
        if (call == "WifiHelper.getSSID")
            return JoinedJson();
        // These calls succeed without a result. Anything not listed by here ends in the exception.
        if (QStringList{"HostPlugin.initializeActivity", "HostPlugin.initializeContext", "TestWiFi.ShareWiFi",
                        "PermissionHelper.openLocationSettings", "PermissionHelper.openMobileSettings"}
                .contains(call))
            return {};
        throw std::runtime_error("NoSuchMethodError");
    }

private:
    struct Instance : IJavaObject
    {
        Instance(ScriptedAndroid& phone, QString className) : phone(phone), className(std::move(className)) {}

        JavaValue Call(const QString& method, const JavaArguments& given) override
        {
            const QString call = phone.Note(className, method, given);
            if (call == "Activity.getApplicationContext")
                return phone.NewObject("Context");
            if (call.startsWith("HostBluetoothAdapter."))
                return phone.Bluetooth(method);
            // Worked out on the caller's thread, so joins and scans are counted in the order of
            // the calls, and an unknown method throws to the caller.
            const auto answer = phone.Answer(call, phone.arguments[call]);
            // The callback has to be the last argument; std::get throws if something else stands
            // there.
            const auto reply = std::get<std::shared_ptr<IPluginCallback>>(given.back());
            // The temporary thread is joined at the end of this statement. The reply thus comes
            // from another thread, yet is finished before Call() returns, which keeps the captured
            // references valid.
            std::jthread([&] { answer.first ? reply->onError(answer.second) : reply->onSuccess(answer.second); });
            return {};
        }

        ScriptedAndroid& phone;
        QString className;
    };

    QString Note(QString className, const QString& method, const JavaArguments& given)
    {
        // Works on a copy of the class name, from which the package is cut, so the key reads like
        // "WifiHelper.scanWifi".
        calls << className.remove("com.kelinta.wifihelper.") + '.' + method;
        QStringList& texts = arguments[calls.last()] = {};
        // Objects, flags and callbacks are left out, so texts[0] is the first text and not
        // necessarily the first argument.
        for (const JavaValue& value : given) {
            if (std::holds_alternative<QString>(value))
                texts << std::get<QString>(value);
        }
        return calls.last();
    }

    /// Whether it is an error, and the text.
    std::pair<bool, QString> Answer(const QString& call, const QStringList& texts)
    {
        const auto joinAnswer = [](bool isJoined, const QString& detail) {
            // The flag is turned round because the first value means an error. A wrong password
            // for Home gives true and "Unavailable".
            return std::pair(!isJoined, isJoined ? "Wifi Change happen" + detail : "Unavailable");
        };
        if (call == "WifiHelper.connectToAP")
            return joinAnswer(_air.Join(texts[0], texts[1]), ": connected");
        // Without a password the comparison is skipped, but a name that is not in the air still
        // fails.
        if (call == "WifiHelper.connectToSavedWiFi")
            return joinAnswer(_air.Join(texts[0], std::nullopt), "");
        if (call == "WifiHelper.BindToWifi")
            return {false, "Bound to " + texts[0]};
        if (call == "WifiHelper.scanWifi") {
            ++_air.scans;
            return {false, _air.ScanJson()};
        }
        // A refusal is reported as an error, and a grant also changes what HasPermission() says.
        if (call == "PermissionHelper.requestPermission") {
            RequestPermission(texts[0]);
            return {!userGrants, userGrants ? "Granted" : "Denied"};
        }
        throw std::runtime_error("NoSuchMethodError");
    }

    JavaValue Bluetooth(const QString& method)
    {
        // Switching answers true whether or not the state changed, and so does starting a
        // discovery while the adapter is off, though none begins.
        if (method == "enable" || method == "disable")
            isBluetoothOn = method == "enable";
        else if (method == "startDiscovery" || method == "cancelDiscovery")
            isDiscovering = isBluetoothOn && method == "startDiscovery";
        else if (method == "getBoundDeviceNames")
            return QStringList{"Headphones"};
        else if (method.startsWith("is"))
            return method == "isEnabled" ? isBluetoothOn : isDiscovering;
        else
            return {};
        return true;
    }

    QString JoinedJson() const
    {
        const Airwaves::Network* network = _air.Find(_air.joined);
        // Android withholds the name from an application without permission; here any granted
        // permission will do.
        if (!network || hidesName || granted.isEmpty())
            return R"({"SSID":"<unknown ssid>"})";
        // A copy, so that the quotes which Android puts around a name do not get into the
        // simulated networks.
        WiFiScanResult quoted = network->seen;
        quoted.SSID = '"' + quoted.SSID + '"';
        return JsonEx::ToText(JsonEx::From(quoted));
    }

    Airwaves& _air;
};
