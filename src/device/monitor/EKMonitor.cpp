#include "device/monitor/EKMonitor.h"

#include "device/EKManager.h"
#include "device/games/TestGameHelper.h"
#include "device/link/EKelinta.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/Numbers.h"
#include "net/testing/TestHelper.h"

#include <QDir>

namespace EKelintaWiFi::EKelintaMonitor {

using EKProtocol::NameOf;

void EKMonitor::OnStart()
{
    debugUI.SetActive(TestHelper::IsDebugUI || TestHelper::IsTestMode());
    logShareButon.SetActive(Platform::Current() == Platform::Kind::Android);
    infoPanel.SetActive(false);
    allLogsToggle->onValueChanged.Subscribe(this, &EKMonitor::AllLogsToggle);
    if (EKManager* manager = EKManager::I()) {
        FollowLinks(*manager);
        FollowStepGames(*manager);
    }
}

void EKMonitor::FollowLinks(EKManager& manager)
{
    manager.OnMacConnecting.Subscribe(this, [this] { UpdateView(); });
    manager.OnConnected.Subscribe(this, &EKMonitor::OnConnected);
    manager.OnLogMessage.Subscribe(this, &EKMonitor::OnLogMessage);
    manager.OnSend.Subscribe(this, [this](const EKelinta& link, const EKelintaRequest& request) {
        if (EKMonitorItem* row = RowOf(link))
            row->AddEvent(MonitorEventType::Send, request.code);
    });
    manager.OnReceive.Subscribe(this, [this](const EKelinta& link, const EKelintaBaseResponse& reply) {
        if (EKMonitorItem* row = RowOf(link))
            row->AddEvent(MonitorEventType::Receive, static_cast<int>(reply.dataId));
    });
    manager.OnPingUpdated.Subscribe(this, [this](const EKelinta& link, float seconds) {
        if (const EKMonitorItem* row = RowOf(link))
            row->UpdatePing(seconds);
    });
    manager.OnTimeSynched.Subscribe(this, [](const EKelinta& link, float seconds) {
        DebugEx::Log(link.Title() + " time synched: " + Numbers::Fixed(seconds, 3) + " s.");
    });
}

void EKMonitor::FollowStepGames(EKManager& manager)
{
    manager.OnTestStateChanged.Subscribe(this, [](const EKelinta& link, TestStepState state) {
        if (state == TestStepState::WaitUserInput)
            TestGameHelper::ShowWaitUserInputTimer();
        Log(link.Title() + " state changed:" + NameOf(state));
    });
    manager.OnTestFlagChanged.Subscribe(this, [](const EKelinta& link, TestFlags flags) {
        if (flags == TestFlags::GM_STEP)
            TestGameHelper::ShowGmStepTimer();
        else if (flags == TestFlags::GM_STEP_STARTING)
            TestGameHelper::SaveGmStepStartTimer();
        Log(link.Title() + " TestFlag changed:" + NameOf(flags));
    });
    manager.OnStepChanged.Subscribe(
        this, [](const EKelinta& link, int step) { Log(link.Title() + " Step changed:" + QString::number(step)); });
    manager.OnStepCorrect.Subscribe(this, [](const EKelinta&, int step, float time) {
        Log(QString("Верный ответ на шаг %1: %2 ms.").arg(step).arg(Numbers::ToText(time)));
    });
    manager.OnStepHint.Subscribe(this, [](const EKelinta&, int step, float time) {
        Log(QString("Подсказка на шаг %1: %2 ms.").arg(step).arg(Numbers::ToText(time)));
    });
}

void EKMonitor::StartWifiConnecting(const QString& mac)
{
    _wifiConnectingMac = mac;
    _wifiConnectingSince = Time::Real();
}

void EKMonitor::OnConnected(const EKelinta& link)
{
    if (const EKMonitorItem* row = RowOf(link))
        row->UpdatePower(true);
    if (_wifiConnectingMac.isEmpty() || link.MAC() != _wifiConnectingMac)
        return;
    Log(QString("Настройка %1: подключено к wifi за %2 s.")
            .arg(std::exchange(_wifiConnectingMac, {}),
                 Numbers::ToText(static_cast<float>(Time::Real() - _wifiConnectingSince))));
}

void EKMonitor::OnLogMessage(const EKelinta* link, WSLogType type, const QString& message)
{
    EKMonitorItem::AppendLimited(allLogs, message);
    EKMonitorItem* row = link ? RowOf(*link) : nullptr;
    if (row)
        row->AddLog(type, message);
    if (allLogsToggle->IsOn() || (row && row == _shownRow))
        ekelintaSelectedView->AddLog(message);
}

void EKMonitor::UpdateView()
{
    const EKManager* manager = EKManager::I();
    if (!manager || !debugUI.IsActive())
        return;

    WSLogType worst = WSLogType::Normal;
    int position = 0;
    for (const auto& link : manager->Links()) {
        QPointer<EKMonitorItem>& row = _rows[link->MAC()];
        if (!row)
            row = AddItem();
        row->SetEA(link, ++position);
        if (link->IsActive())
            worst = std::max(worst, row->GetIndicatorType());
    }
    indicator->SetText(QString("%1/%2").arg(manager->GetAllActive().size()).arg(_rows.size()));
    indicator->SetType(worst);

    for (const QString& mac : _rows.keys()) {
        if (!manager->GetByMac(mac))
            SceneObject(_rows.take(mac)).Destroy();
    }
}

EKMonitorItem* EKMonitor::AddItem() const
{
    auto* row = SceneObject::Instantiate(itemTemplate, content).GetComponent<EKMonitorItem>();
    row->Init(SceneObject::Instantiate(iconTemplate, iconsParent).GetComponent<EKIndicator>());
    return row;
}

EKMonitorItem* EKMonitor::RowOf(const EKelinta& link) const
{
    return _rows.value(link.MAC());
}

void EKMonitor::Toggle() const
{
    uiPanel.SetActive(!uiPanel.IsActive());
    if (!uiPanel.IsActive())
        ekelintaSelectedView->Hide();
}

void EKMonitor::OpenEAView(EKMonitorItem* row)
{
    _shownRow = row;
    if (row) {
        allLogsToggle->SetOnWithoutNotify(false);
        ekelintaSelectedView->Show(row->GetTitle(), row->Logs());
    } else {
        ekelintaSelectedView->Show("All", allLogs);
    }
}

void EKMonitor::AllLogsToggle(bool isOn)
{
    if (isOn)
        OpenEAView(nullptr);
    else
        ekelintaSelectedView->Hide();
}

void EKMonitor::ShareLogs() const
{
    if (const QString path = LogHelper::SaveAndGetCurrentLogs(); !path.isEmpty())
        Platform::ShareFile(path, {.title = "Send Logs...", .text = "Log file.", .mimeType = "text/plain"});
}

void EKMonitor::ShowSetup() const
{
    ISetupWizard::Open();
}

void EKMonitor::SaveLog(const QString& directory, const EKMonitorItem& row)
{
    const QString name = FileName::Escape(row.GetFilename()) + LogHelper::FileTime(Time::Calendar()) + ".log";
    AtomicFile::Write(QDir(directory).filePath(name), row.GetAllLogs().toUtf8());
}

void EKMonitor::Log(const QString& text)
{
    DebugEx::Log("[EKelinta] " + StringEx::AddColorTag(text, Colors::Purple, true));
}

void EKMonitor::ScreenLog(const std::vector<Operation>& operations) const
{
    const auto line = [&](const QString& heading, int Operation::*time) {
        QString text = heading;
        for (const Operation& operation : operations)
            text += operation.operation + '(' + QString::number(operation.*time) + ") ";
        return text;
    };
    const QString text = line("      Пример: ", &Operation::startTime) +
                         line("\nВремя ответа: ", &Operation::answerTime) + line("\n  С бонусами: ", &Operation::time);
    screenLog->SetText(text);
    DebugEx::Log(text);
}

const EventIcon* EKMonitor::GetEventIcon(MonitorEventType type) const
{
    const QString name = type == MonitorEventType::Send ? "send" : "receive";
    const auto found = std::ranges::find(eventSprites, name, &QObject::objectName);
    return found != eventSprites.end() ? found->data() : nullptr;
}

} // namespace EKelintaWiFi::EKelintaMonitor
