#pragma once

#include "app/roles/SessionRoles.h"
#include "device/link/IEKEvents.h"
#include "engine/core/Singleton.h"
#include "foundation/store/StoreRoles.h"
#include "net/socket/ITrafficLog.h"

#include <QSet>

class EKNotification;
struct ColorsEA;
struct ServerStatusCommand;
struct TaskGame;

/// How `EKManager::Connect` goes about it.
struct ConnectOptions
{
    /// Seconds to wait first.
    int delay = 0;
    /// Called, at once, only when no connection has to be started.
    Callback<EKelinta&, bool> callback;
    bool forceReconnect = true;
    /// When above 0, counts as the time of the link's last frame.
    float lastReceiveTime = 0.0f;
    bool connectImmediately = true;
};

/// Owns the link to every electronic abacus, one for each MAC, ticks them, and is the hub of their events.
/// It also opens and closes the local store, so every edition has one for as long as it runs.
class EKManager : public Component,
                  public Singleton<EKManager>,
                  public IEKEvents,
                  public IDeviceOwner,
                  public ISavedDevices,
                  public ITrafficLog
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("device/ui/EKNotification.h")
    /// Everything of the devices that is on the screen; hidden while a photo is taken.
    SCENE_OBJECT(ekUI)
    SCENE_REF(EKNotification, abacusNotification)
    SCENE_OBJECT(connectingNotification)
    /// The sequence of the test task.
    SCENE_VALUE(QString, example, "+1 +1")
    /// In test mode, only the first `overrideMacsCount` saved devices count, and `overrideMacs` are the legacy ones.
    SCENE_VALUE(bool, overrideSavedEkelintas, false)
    SCENE_VALUE(int, overrideMacsCount, 1)
    SCENE_VALUE(QStringList, overrideMacs, {})
    SCENE_VALUE(bool, onlyChangedEventsInLogs, true)
    SCENE_VALUE(bool, notShowInactiveEkelintaInlog, true)
    /// Seconds between the classroom socket's keep-alives, and between its channel updates.
    SCENE_VALUE(float, serverPingTime, 1.5f)
    SCENE_VALUE(float, updateChannelTime, 60.0f)

public:
    using Link = std::shared_ptr<EKelinta>;
    using LinkAction = std::function<void(EKelinta&)>;

    /// Raised once, when the manager starts.
    static inline Event<> OnLoaded;

    /// Registers the device and, unless it is connected, looks it up, trying `ip` first.
    /// Throws std::invalid_argument for an empty MAC.
    Link Connect(const QString& mac, const QString& ip, const ConnectOptions& options = {});
    Link ConnectByMac(const QString& mac, const QString& ip = {}, ConnectOptions options = {});
    Link ConnectByScanResult(const ServerStatusCommand& command);
    /// Runs the callback if the device is connected; otherwise only starts connecting.
    void ConnectAndApplyToMac(const QString& mac, const LinkAction& callback);
    /// A link for the WiFi setup. It belongs to the caller and is never registered.
    Link GetEKelintaForSetup(const QString& ssid);

    /// For good: the next `Connect` for its MAC makes a new link.
    void Disconnect(EKelinta* link);
    void DisconnectByMac(const QString& mac);
    void DisconnectAll();
    void UnAssignAll();
    void UnAssignByMac(const QString& mac);
    void LogoutAll();
    void PowerOff(const QString& mac) const;
    void PowerOffAll() const;
    void KeepAlive() const;

    void SetColors(const ColorsEA& colors) const;
    void SetColors(int value) const;
    void DisableHintAll() const;
    /// Sends a whole task, to every device when `macs` is absent. `game` is adjusted to what the devices are given.
    void SendEATask(TaskGame& game, const std::optional<QStringList>& macs) const;
    void SendEATask(TaskGame& game, const QString& mac) const;
    void SendTestTask(const QStringList& sequence) const;

    /// These visit the links that are registered when the call begins, so the action may disconnect any.
    void ApplyToAll(const LinkAction& action, const std::function<bool(const EKelinta&)>& predicate = {}) const;
    void ApplyToMAC(const QString& mac, const LinkAction& action) const;
    void ApplyToMacs(const QStringList& macs, const LinkAction& action) const;

    /// In the order of their registration.
    const std::vector<Link>& Links() const { return _links; }
    Link GetByMac(const QString& mac) const;
    Link GetByIP(const QString& ip) const;
    std::vector<Link> GetAllActive() const;
    std::vector<Link> GetConnectedAll() const;
    QStringList GetConnectedAllMacs() const;
    bool IsConnectedAny() const;
    bool IsConnectedAll() const;

    // The student's own device: the last-used one, while the feature is on. These need no manager.
    static Link Selected();
    static bool IsSelectedConnected();
    static int GetLastDigits();

    static bool ShowPopups();
    static QColor GetColorForPing(bool bad);
    float TimeSinceLoad() const;
    /// How many saved devices count under the test override; none when it is off.
    static std::optional<int> OverriddenCount();

    void ShowConnectPopup(const QString& text) const;
    void ShowNotSetupError(const EKelinta* link, const Action& callback) const;
    void ShowSuccess() const;
    void ShowConnecting() const { connectingNotification.SetActive(true); }
    void HideConnecting() const { connectingNotification.SetActive(false); }

    // For the links.
    void PowerOffHandle(EKelinta& link);
    void DropRefusedLink(EKelinta& link);
    void RefuseOldFirmware(EKelinta& link, const MsgMyState& state);

    /// The devices whose user has been told that their firmware is too old.
    QSet<QString> noUpdatedEkelintas;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    std::vector<Link> Where(const std::function<bool(const EKelinta&)>& predicate) const;
    void KeepClassroomAlive();
    void AnnounceConnection(EKelinta& link) const;
    void ShowNotFoundError(EKelinta& link, int errorCount) const;

    void ReleaseAllDevices() override { LogoutAll(); }
    void SetSavedDevices(std::vector<std::shared_ptr<EkelintaStore>> rows) override;
    void ScanSavedDevices() override;
    void MigrateSavedDevices() override;
    void LogTraffic(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog) override;
    void LogReceive(const WebSocketEx* socket, const QString& title, const QString& message) override;
    void ResetWebsocketLogs(const QString& url) override;

    std::vector<Link> _links;
    bool _isTheInstance = false;
    double _timeLoaded = 0.0;
    float _tickTimer = 0.0f;
    float _serverPingTimer = 0.0f;
    float _updateChannelTimer = 0.0f;
};
