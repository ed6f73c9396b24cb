#include "device/monitor/EKLogView.h"

#include "device/monitor/EKMonitor.h"
#include "foundation/text/StringEx.h"
#include "ui/layout/ScrollEx.h"

void LogItemView::UpdateView(const QString& text, int index)
{
    constexpr qsizetype PreviewLength = 110;
    _text = StringEx::StripTags(text);
    messageText->SetText(_text.simplified().left(PreviewLength));
    bgImage.SetActive(index % 2 == 0);
}

void LogItemView::OnClick() const
{
    EKMonitor::I()->OpenLog(_text);
}

void EKLogView::OnCreate()
{
    logsRect->onBindRow.Subscribe(this, [this](const SceneObject& row, int index) {
        row.GetComponent<LogItemView>()->UpdateView(_lines.value(index), index);
    });
}

void EKLogView::Show(const QString& heading, const QStringList& lines)
{
    CloseLog();
    SetActive(true);
    title->SetText(heading);
    _lines = lines;
    _hasChanged = true;
    _jumpsToEnd = true;
}

void EKLogView::AddLog(const QString& text)
{
    EKMonitorItem::AppendLimited(_lines, text);
    _hasChanged = true;
}

void EKLogView::OnLateFrame()
{
    if (!std::exchange(_hasChanged, false))
        return;
    logsRect->SetCount(static_cast<int>(_lines.size()));
    // A view opens at its last line; a new line pushes it on towards the end rather than jumping there.
    if (std::exchange(_jumpsToEnd, false))
        logsRect->ScrollTo(logsRect->Count() - 1);
    else
        ScrollEx::ScrollToBottom(logsRect);
}

void EKLogView::OpenLog(const QString& text) const
{
    selectedLogPanel.SetActive(true);
    selectedLogText->SetText(text);
}
