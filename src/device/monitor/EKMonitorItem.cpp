#include "device/monitor/EKMonitorItem.h"

#include "device/link/EKelinta.h"
#include "device/monitor/EKMonitor.h"
#include "foundation/text/Numbers.h"

namespace {

constexpr int FewestMarks = 5;
constexpr float BadPingSeconds = 1.0f;

QString JoinPresent(QStringList parts, QChar separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

} // namespace

void EKMonitorItem::AppendLimited(QStringList& lines, const QString& line)
{
    if (lines.size() > LogLimit)
        lines.removeFirst();
    lines << line;
}

void EKMonitorItem::Init(EKIndicator* stripIcon)
{
    _icon = stripIcon;
    _icon->onOpened = {this, &EKMonitorItem::OnClick};
    UpdatePing(-1.0f);
}

void EKMonitorItem::SetEA(const std::shared_ptr<EKelinta>& link, int position)
{
    _link = link;
    for (EKIndicator* lamp : {indicator.data(), _icon.data()}) {
        lamp->SetEA(link);
        lamp->SetNumber(position);
    }
    UpdateView(*link);
}

void EKMonitorItem::UpdateView(const EKelinta& link) const
{
    const auto& state = link.GetLastMsgState();
    const QString version = state ? QString("v%1.%2").arg(state->FirmwareVersion).arg(state->FirmwareSubVersion) : "";
    abacusNumberText->SetText((link.Number + ' ' + version + '\n' + link.MAC() + '\n' + link.ip).trimmed());
    const float silence = link.LastActiveSeconds();
    lastSeenText->SetText("Seen: " + (silence < 0 ? "N/A" : Numbers::Fixed(silence, 1) + " sec"));
}

QString EKMonitorItem::GetTitle() const
{
    const auto link = _link.lock();
    return link ? JoinPresent({link->Number, link->MAC(), link->ip}, ' ') : QString();
}

QString EKMonitorItem::GetFilename() const
{
    const auto link = _link.lock();
    return link ? JoinPresent({link->Number, link->MAC()}, '_') : QString();
}

QString EKMonitorItem::GetAllLogs() const
{
    return _logs.isEmpty() ? QString() : _logs.join('\n') + '\n';
}

void EKMonitorItem::UpdatePing(float seconds) const
{
    if (seconds > 0)
        indicator->SetType(WSLogType::Normal);
    const QString text = "Ping: " + (seconds < 0 ? "N/A" : Numbers::Fixed(seconds * 1000, 1) + "ms");
    pingText->SetText(text);
    _icon->SetPing(text, seconds >= BadPingSeconds);
}

void EKMonitorItem::AddEvent(MonitorEventType type, std::optional<int> code)
{
    if (_markWidth > 0)
        ClearEvents(std::max(FewestMarks, static_cast<int>(eventsContent.Item()->width() / _markWidth)));
    const EventItem* mark = EKMonitor::I()->EventsPool.Instantiate(eventTemplate, eventsContent);
    mark->Init(type, code ? "0x" + QString::number(*code, 16).toUpper().rightJustified(2, '0') : QString());
    _markWidth = mark->fullWidth;
    _icon->ToggleIcon(type);
}

void EKMonitorItem::ClearEvents(int maxEventCount) const
{
    for (int excess = eventsContent.ChildCount() + 1 - maxEventCount; excess > 0; --excess)
        EKMonitor::I()->EventsPool.DestroyChildAt(eventsContent, 0);
}

void EKMonitorItem::AddLog(WSLogType type, const QString& message)
{
    if (type == WSLogType::Error)
        UpdatePing(-1.0f);
    if (type >= WSLogType::Received) {
        indicator->SetType(type);
        _icon->SetType(type);
    }
    AppendLimited(_logs, message);
}

void EKMonitorItem::OnClick()
{
    EKMonitor::I()->OpenEAView(this);
}
