#pragma once

#include "device/monitor/EKIndicator.h"

/// The monitor's row for one link. It owns the link's icon in the strip.
class EKMonitorItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(EKelintaWiFi::EKelintaMonitor::EKIndicator, indicator)
    SCENE_REF(Label, abacusNumberText)
    SCENE_REF(Label, pingText)
    SCENE_REF(Label, lastSeenText)
    SCENE_OBJECT(powerOffIcon)
    SCENE_OBJECT(eventsContent)
    SCENE_TEMPLATE(eventTemplate)

public:
    /// Lines beyond this many push the oldest out.
    static constexpr qsizetype LogLimit = 500;
    static void AppendLimited(QStringList& lines, const QString& line);

    void Init(EKIndicator* stripIcon);
    /// `position` counts the rows from 1.
    void SetEA(const std::shared_ptr<EKelinta>& link, int position);

    QString GetTitle() const;
    QString GetFilename() const;
    const QStringList& Logs() const { return _logs; }
    QString GetAllLogs() const;
    WSLogType GetIndicatorType() const { return indicator->Type(); }

    /// The power-off mark shows until the link connects.
    void UpdatePower(bool powerOff) const { powerOffIcon.SetActive(!powerOff); }
    /// Negative for unknown.
    void UpdatePing(float seconds) const;
    void AddEvent(MonitorEventType type, std::optional<int> code);
    void AddLog(WSLogType type, const QString& message);
    Q_INVOKABLE void OnClick();

protected:
    void OnDestroy() override { SceneObject(_icon).Destroy(); }

private:
    void UpdateView(const EKelinta& link) const;
    void ClearEvents(int maxEventCount) const;

    std::weak_ptr<EKelinta> _link;
    QPointer<EKIndicator> _icon;
    QStringList _logs;
    float _markWidth = 0.0f;
};
