#pragma once

#include "device/monitor/EKLogView.h"
#include "device/monitor/EKMonitorItem.h"
#include "device/monitor/EventItem.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Toggle.h"
#include "net/NetFwd.h"
#include "ui/pool/ObjectPool.h"

class EKManager;

namespace EKelintaWiFi::EKelintaMonitor {

/// The developer's view of every device link and its traffic, shown in the workbench. In every edition it writes the
/// course of step games to the log.
class EKMonitor : public Component, public Singleton<EKMonitor>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(debugUI)
    SCENE_OBJECT(uiPanel)
    SCENE_OBJECT(infoPanel)
    SCENE_OBJECT(logShareButon)
    SCENE_REF(Label, screenLog)
    /// The summary of all links.
    SCENE_REF(EKelintaWiFi::EKelintaMonitor::EKIndicator, indicator)
    SCENE_REF(EKLogView, ekelintaSelectedView)
    SCENE_REF(::Toggle, allLogsToggle)
    SCENE_LIST(EventIcon, eventSprites)
    SCENE_TEMPLATE(itemTemplate)
    SCENE_TEMPLATE(iconTemplate)
    SCENE_OBJECT(content)
    SCENE_OBJECT(iconsParent)

public:
    Q_INVOKABLE void Toggle() const;
    Q_INVOKABLE void ToggleInfoPanel() const { infoPanel.SetActive(!infoPanel.IsActive()); }
    Q_INVOKABLE void ShareLogs() const;
    Q_INVOKABLE void ShowSetup() const;
    void OpenEAView(EKMonitorItem* row);
    void OpenLog(const QString& text) const { ekelintaSelectedView->OpenLog(text); }
    static void SaveLog(const QString& directory, const EKMonitorItem& row);

    static void Log(const QString& text);
    /// Shows and logs the times of an exercise that was answered on a device.
    void ScreenLog(const std::vector<Operation>& operations) const;
    /// The WiFi setup of that device has finished; the time until it connects will be logged.
    void StartWifiConnecting(const QString& mac);

    const EventIcon* GetEventIcon(MonitorEventType type) const;

    ObjectPool<EventItem> EventsPool{"Events"};
    /// The last lines of all links.
    QStringList allLogs;

protected:
    void OnStart() override;
    void OnFrame() override { UpdateView(); }

private:
    void FollowLinks(EKManager& manager);
    void FollowStepGames(EKManager& manager);
    void OnConnected(const EKelinta& link);
    void OnLogMessage(const EKelinta* link, WSLogType type, const QString& message);
    void AllLogsToggle(bool isOn);

    void UpdateView();
    EKMonitorItem* AddItem() const;
    /// Null while the interface is hidden.
    EKMonitorItem* RowOf(const EKelinta& link) const;

    QHash<QString, QPointer<EKMonitorItem>> _rows;
    QPointer<EKMonitorItem> _shownRow;
    QString _wifiConnectingMac;
    double _wifiConnectingSince = 0.0;
};

} // namespace EKelintaWiFi::EKelintaMonitor

using EKelintaWiFi::EKelintaMonitor::EKMonitor;
