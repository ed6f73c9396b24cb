#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Task.h"
#include "net/chains/EKelintaRequest.h"

class EKelinta;

namespace EKelintaWiFi {

enum class SetupState {
    ConnectWiFiToAbacus = 0, ///< This machine is joining the device's access point.
    SendWiFiToAbacus = 1,
    ConnectToHomeWiFi = 2,
    Completed = 3,
    Skip = 4, ///< The device is given up.
};

QString ToString(SetupState state);

/// Puts one abacus on the home network: joins its access point, hands it the network's name and password, checks what
/// it has stored and, after the last device, returns home. A watch repeats whatever has not ended in five seconds.
class EKSetupHelper
{
public:
    using Link = std::shared_ptr<EKelinta>;
    /// The link is null before the first one is made, and may still be the previous device's.
    using StateCallback = ::Callback<const Link&, SetupState>;

    static QString SetupAddress();

    /// `ekelintaSsid` is empty on the manual route, where the user has joined the access point.
    static void SetupWiFi(const QString& ekelintaSsid, const QString& networkSsid, const QString& password,
                          StateCallback callback);
    static constexpr auto& InitByWifi = SetupWiFi;

    /// Ends the five-second watch. The exchange under way goes on, so that a device that has taken the network's data
    /// still hears that it succeeded.
    static void StopWaiting();
    /// Drops the link to the device for good, with every retry and reply that is still to come.
    static void Stop();
    /// The pop-up whose click starts the wizard again.
    static void ShowNotSetup(const EKelinta* link);

    /// Resends to the current device.
    static inline int errorCount = 0;
    /// Failed joins, and watches that passed on the way home.
    static inline int errorWifiCount = 0;

private:
    static void Send();
    static void SendData(bool success);
    static void OnJoinFailed();
    static void SendNetwork();
    static void OnNameReadBack(const EKelintaRequest& request, bool success);
    static void SendWifiSuccess();
    static void ReadSSIDMessage();
    static void OnHomeJoined(bool success);

    static void EndExchange();
    static void RestartWatch();
    static Routine WaitConnect();
    static bool CheckSkip();
    static void CountError(int& counter);
    static void Later(float seconds, void (*step)());
    static void Finish(SetupState state);
    static void Callback(SetupState state);

    static inline StateCallback _setupCallback;
    static inline SetupState _currentState = SetupState::ConnectWiFiToAbacus;
    static inline RoutineHandle _watch;
    /// Owns everything that the running exchange waits for.
    static inline Lifetime _exchange;
    static inline QString _ekelintaSsid;
    static inline QString _networkSsid;
    static inline QString _password;
    static inline Link _currentEKelinta;
};

} // namespace EKelintaWiFi
