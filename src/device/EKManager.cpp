/*
 * Keeps the list of links to the devices and is the single place through which they are connected,
 * addressed and dropped. Connect finds or creates the link for a MAC, and Disconnect removes it.
 * Each frame drives the links' timers, their keep-alive and the classroom socket's. Calls to many
 * devices go through ApplyToAll and Where, which work on a copy of the list, so an action may
 * change the list itself. The static members at the end pass calls on to the device classes.
 */
#include "device/EKManager.h"

#include "app/roles/ISchoolRoom.h"
#include "device/EKUtils.h"
#include "device/discovery/EKScanner.h"
#include "device/discovery/LocalScanManager.h"
#include "device/games/TaskGame.h"
#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "net/events/ServerCommand.h"
#include "net/testing/TestHelper.h"

namespace {

// Seconds between keep-alives to the devices; a lesson uses the shorter interval below.
constexpr float TickSeconds = 1.0f;
constexpr float LessonTickSeconds = 0.2f;

QString Red(const QString& text)
{
    return StringEx::AddColorTag(text, Colors::Red, true);
}

/// The device is switched off whether or not it confirms that it is free again.
void UnassignAndPowerOff(EKelinta& link)
{
    // The link itself is the host of the callback, which is why a plain reference to it may be
    // captured.
    link.SendUnassign({link.shared_from_this(), [&link] { link.SendPowerOff(); }});
}

} // namespace

void EKManager::OnCreate()
{
    // A second manager destroys itself and subscribes to nothing, so the first keeps its links and
    // handlers.
    if (!NoInstance() && I() != this) {
        Object().Destroy();
        return;
    }
    SetInstance(this);
    // Lets OnDestroy tell the real manager from a duplicate.
    _isTheInstance = true;
    OnConnected.Subscribe(this, &EKManager::AnnounceConnection);
    OnConnectingError.Subscribe(this, &EKManager::ShowNotFoundError);
    QuorApp::Init();
}

void EKManager::OnStart()
{
    // Set before the event, so that a listener asking for TimeSinceLoad counts from this moment.
    _timeLoaded = Time::Real();
    OnLoaded.Raise();
}

void EKManager::OnFrame()
{
    ApplyToAll(&EKelinta::UpdateTimer);

    _tickTimer += Time::RealDelta();
    if (_tickTimer >= (ISchoolRoom::mode == Mode::Lesson ? LessonTickSeconds : TickSeconds)) {
        // Starts again from zero and drops the excess. In a lesson with frames of 0.15 s the
        // second frame reaches 0.30, fires, and the spare 0.10 is not carried over.
        _tickTimer = 0.0f;
        KeepAlive();
    }
    KeepClassroomAlive();
}

void EKManager::KeepClassroomAlive()
{
    _serverPingTimer += Time::RealDelta();
    _updateChannelTimer += Time::RealDelta();
    if (_updateChannelTimer >= updateChannelTime) {
        // A channel update stands in for a ping, so both timers restart and the two are not sent
        // in the same frame. They restart even when there is no classroom socket.
        _updateChannelTimer = _serverPingTimer = 0.0f;
        if (auto* classroom = Singleton<IClassroomSocket>::I())
            classroom->UpdateChannel();
    } else if (_serverPingTimer >= serverPingTime) {
        _serverPingTimer = 0.0f;
        if (auto* classroom = Singleton<IClassroomSocket>::I())
            classroom->KeepAlive();
    }
}

void EKManager::OnQuit()
{
    QuorApp::Close();
}

void EKManager::OnDestroy()
{
    // A duplicate shares the classroom socket and the scanner with the real manager, and must not
    // shut them down.
    if (!_isTheInstance)
        return;
    DebugEx::Log(Red("Destroy EKManager"));
    ApplyToAll(&EKelinta::ForceClose);
    LocalScanManager::Abort();
    if (auto* classroom = Singleton<IClassroomSocket>::I())
        classroom->ForceCloseAsync();
}

EKManager::Link EKManager::Connect(const QString& mac, const QString& ip, const ConnectOptions& options)
{
    if (mac.isEmpty())
        throw std::invalid_argument("\"mac\" не может быть неопределенным или пустым.");
    // A known MAC gets its existing link back, so repeated calls do not create duplicates.
    Link link = GetByMac(mac);
    if (!link)
        link = _links.emplace_back(std::make_shared<EKelinta>(mac, QString(), *this));
    // Zero or less keeps the time that the link already has.
    if (options.lastReceiveTime > 0)
        link->lastReceiveTime = options.lastReceiveTime;
    OnMacConnecting(*link, mac);

    // No attempt is started if the caller wants only the link, or if it is connected and no
    // reconnect is forced. The callback then runs before Connect returns.
    if (!options.connectImmediately || (link->IsConnected() && !options.forceReconnect)) {
        options.callback(*link, true);
    } else if (options.delay == 0) {
        link->Connect(ip);
    } else {
        // Holds the link by shared pointer, so it still exists after the delay even if it was
        // disconnected meanwhile. The checks keep the connecting notice away from a deleted or
        // already connected link.
        const auto connectLater = [this, link, ip] {
            link->Connect(ip);
            if (!link->IsDeleted() && !link->IsConnected())
                ShowConnecting();
        };
        Invoke(connectLater, static_cast<float>(options.delay));
    }
    return link;
}

EKManager::Link EKManager::ConnectByMac(const QString& mac, const QString& ip, ConnectOptions options)
{
    options.connectImmediately = true;
    return Connect(mac, ip, options);
}

EKManager::Link EKManager::ConnectByScanResult(const ServerStatusCommand& command)
{
    // Only registers the link or finds it; the connection itself is made below with the scanned
    // address.
    Link link = Connect(command.mac, command.lIP, {.connectImmediately = false});
    link->SetActive(true);
    // A link that is connected or on its way keeps its state, so a repeated scan result does not
    // set it back.
    if (!link->IsConnected() && !link->IsConnecting())
        link->tickFSM = TickFSMstate::IpUpdating;
    link->ConnectByIP(command.lIP, command.localScan);
    EKDebug::Log(*link, "Connect from scan result: " + StringEx::ToJson(command));
    return link;
}

void EKManager::ConnectAndApplyToMac(const QString& mac, const LinkAction& callback)
{
    const auto apply = [callback](EKelinta& link, bool) { callback(link); };
    Connect(mac, {}, {.callback = {this, apply}, .forceReconnect = false});
}

EKManager::Link EKManager::GetEKelintaForSetup(const QString& ssid)
{
    // Not added to the list, so lookups and calls to all devices pass it by. The caller's pointer
    // keeps it alive.
    auto link = std::make_shared<EKelinta>(QString(), *this, true);
    link->SSID = ssid;
    return link;
}

void EKManager::Disconnect(EKelinta* link)
{
    if (!link)
        return;
    // The list may hold the last reference. Without this one, erasing would destroy the link
    // before its title is read and Delete is called.
    const Link held = link->shared_from_this();
    DebugEx::Log(Red("Disconnect:" + link->MAC()));
    // A setup link can have the MAC of a registered one, which stays.
    if (std::erase(_links, held) == 0 && GetByMac(link->MAC()))
        DebugEx::LogError("Сбой при настройке wi-fi: " + link->Title());
    link->Delete();
    HideConnecting();
}

void EKManager::DisconnectByMac(const QString& mac)
{
    // A MAC without a link gives null, which Disconnect ignores.
    Disconnect(GetByMac(mac).get());
}

void EKManager::DisconnectAll()
{
    // Disconnect erases from the list during this loop, which is possible only because ApplyToAll
    // walks a copy.
    ApplyToAll([this](EKelinta& link) { Disconnect(&link); });
}

void EKManager::UnAssignAll()
{
    ApplyToAll([](EKelinta& link) { link.UnAssign(); });
}

void EKManager::UnAssignByMac(const QString& mac)
{
    // The MAC is copied because the answer comes later. If the device does not confirm, its link
    // stays.
    const auto drop = [this, mac](bool success) {
        if (success)
            DisconnectByMac(mac);
    };
    ApplyToMAC(mac, [&](EKelinta& link) { link.UnAssign({this, drop}); });
}

void EKManager::LogoutAll()
{
    // Has to come before the disconnect, while the links are still there to send through.
    UnAssignAll();
    DisconnectAll();
    LocalScanManager::Stop();
}

void EKManager::PowerOffHandle(EKelinta& link)
{
    // Marked first, so that the listeners of OnPowerOff already find the link disconnected.
    link.SetConnected(false);
    EKDebug::LogWarning(link, "Ekelinta(" + link.Title() + "): " + Red("Powering Off"));
    OnPowerOff(link, true);
    LocalScanManager::DeleteFromCache(link.MAC());
    // Comes last, because it can release the list's hold on the link, whose MAC is needed above.
    Disconnect(&link);
}

void EKManager::PowerOff(const QString& mac) const
{
    ApplyToMAC(mac, UnassignAndPowerOff);
}

void EKManager::PowerOffAll() const
{
    ApplyToAll(UnassignAndPowerOff);
}

void EKManager::KeepAlive() const
{
    ApplyToAll(&EKelinta::KeepAlive);
}

void EKManager::SetColors(const ColorsEA& colors) const
{
    ApplyToAll([&](EKelinta& link) { link.SetColors(colors); });
}

void EKManager::SetColors(int value) const
{
    SetColors(ColorsEA(value));
}

void EKManager::DisableHintAll() const
{
    ApplyToAll(&EKelinta::DisableHint);
}

void EKManager::SendEATask(TaskGame& game, const std::optional<QStringList>& macs) const
{
    // Prepared once for all, so every device receives the same options and start time.
    const TestTaskOptions options = game.PrepareForDevices();
    DebugEx::Log("Task start at " + EKUtils::TimeOfDay(options.startTime));
    const auto send = [&](EKelinta& link) { link.SendTestTask(options); };
    // A missing list means every device, an empty one means none.
    if (macs)
        ApplyToMacs(*macs, send);
    else
        ApplyToAll(send);
}

void EKManager::SendEATask(TaskGame& game, const QString& mac) const
{
    // An empty MAC sends nothing, rather than falling back to all devices.
    if (!mac.isEmpty())
        SendEATask(game, std::optional(QStringList{mac}));
}

void EKManager::SendTestTask(const QStringList& sequence) const
{
    TaskGame game(3.0f);
    // An empty sequence is replaced by the example, split at spaces; double spaces yield no empty
    // entries.
    game.sequence = sequence.isEmpty() ? example.split(' ', Qt::SkipEmptyParts) : sequence;
    game.timeoutCheck = 2000;
    game.timeoutsMultipliers = {1};
    game.testHash = EKUtils::GetHash();
    SendEATask(game, std::nullopt);
    if (auto* results = Singleton<IClassResults>::I())
        results->SetCurrentGame(game);
}

std::vector<EKManager::Link> EKManager::Where(const std::function<bool(const EKelinta&)>& predicate) const
{
    // Copies the shared pointers, so the links outlive removal from the list while the caller
    // works with them. An empty predicate keeps them all.
    std::vector<Link> links = _links;
    if (predicate)
        std::erase_if(links, [&](const Link& link) { return !predicate(*link); });
    return links;
}

void EKManager::ApplyToAll(const LinkAction& action, const std::function<bool(const EKelinta&)>& predicate) const
{
    for (const Link& link : Where(predicate))
        action(*link);
}

void EKManager::ApplyToMAC(const QString& mac, const LinkAction& action) const
{
    if (const Link link = GetByMac(mac))
        action(*link);
}

void EKManager::ApplyToMacs(const QStringList& macs, const LinkAction& action) const
{
    for (const QString& mac : macs)
        ApplyToMAC(mac, action);
}

EKManager::Link EKManager::GetByMac(const QString& mac) const
{
    const auto found = std::ranges::find(_links, mac, &EKelinta::MAC);
    return found != _links.end() ? *found : nullptr;
}

EKManager::Link EKManager::GetByIP(const QString& ip) const
{
    const auto found = std::ranges::find(_links, ip, &EKelinta::ip);
    // Links without an address would match an empty one, so that search finds nothing.
    return found != _links.end() && !ip.isEmpty() ? *found : nullptr;
}

std::vector<EKManager::Link> EKManager::GetAllActive() const
{
    return Where(&EKelinta::IsActive);
}

std::vector<EKManager::Link> EKManager::GetConnectedAll() const
{
    return Where(&EKelinta::IsConnected);
}

QStringList EKManager::GetConnectedAllMacs() const
{
    QStringList macs;
    for (const Link& link : GetConnectedAll())
        macs << link->MAC();
    return macs;
}

bool EKManager::IsConnectedAny() const
{
    // With devices turned off in the configuration the answer is false, whatever the links say.
    return EKConfig::EKelintaOn() && std::ranges::any_of(_links, &EKelinta::IsConnected);
}

bool EKManager::IsConnectedAll() const
{
    // Also true when the list is empty, so it does not imply that any device is there.
    return EKConfig::EKelintaOn() && std::ranges::all_of(_links, &EKelinta::IsConnected);
}

EKManager::Link EKManager::Selected()
{
    // Null if there is no manager, if devices are turned off, or if the last used MAC has no link.
    return I() && EKConfig::EKelintaOn() ? I()->GetByMac(EKConfig::LastMAC()) : nullptr;
}

bool EKManager::IsSelectedConnected()
{
    const Link link = Selected();
    return link && link->IsConnected();
}

int EKManager::GetLastDigits()
{
    const Link link = Selected();
    // Zero also stands for no selected device.
    return link ? link->digits : 0;
}

float EKManager::TimeSinceLoad() const
{
    return static_cast<float>(Time::Real() - _timeLoaded);
}

std::optional<int> EKManager::OverriddenCount()
{
    const bool isOverridden = TestHelper::IsTestMode() && I() && I()->overrideSavedEkelintas;
    // Nothing means that no override applies, while zero is a real count. A negative setting such
    // as -2 becomes 0.
    return isOverridden ? std::optional(std::max(0, I()->overrideMacsCount)) : std::nullopt;
}

void EKManager::SetSavedDevices(std::vector<std::shared_ptr<EkelintaStore>> rows)
{
    // Replaces the whole list of saved devices; nothing is merged, and open links are not touched.
    EKelintasDB::ekelintas = std::move(rows);
}

void EKManager::ScanSavedDevices()
{
    EKScanner::ScanAll();
}

void EKManager::MigrateSavedDevices()
{
    EKelintasDB::MigrateFromPlayerPrefs();
}

void EKManager::LogTraffic(const WebSocketEx* socket, const QString& message, WSLogType type, bool needEngineLog)
{
    EKDebug::Log(socket, message, type, needEngineLog);
}

void EKManager::LogReceive(const WebSocketEx* socket, const QString& title, const QString& message)
{
    EKDebug::LogReceive(socket, title, message);
}

void EKManager::ResetWebsocketLogs(const QString& url)
{
    EKDebug::ResetWebsocketLogs(url);
}
