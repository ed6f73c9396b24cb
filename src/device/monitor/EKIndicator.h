#pragma once

#include "device/monitor/EventIconBase.h"
#include "engine/widgets/Label.h"
#include "foundation/log/WSLogType.h"

class EKelinta;

namespace EKelintaWiFi::EKelintaMonitor {

/// A lamp for the health of one link or of all. Worse news shows at once, better news only after a while.
class EKIndicator : public EventIconBase
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Icon, sendIcon)
    SCENE_REF(Icon, receiveIcon)
    SCENE_REF(Label, indicatorText)
    SCENE_REF(Label, numberText)
    SCENE_REF(Label, pingText)
    VIEW_STATE(QColor, color, Color, Theme::InkSoft())

public:
    static constexpr float UpdateTimeout = 2.0f;

    void SetEA(const std::shared_ptr<EKelinta>& link) { _link = link; }
    WSLogType Type() const { return _type; }
    void SetType(WSLogType type);
    void SetText(const QString& text) const;
    void SetNumber(int number) const;
    void SetPing(const QString& text, bool bad) const;
    /// Flashes the arrow of that direction.
    void ToggleIcon(MonitorEventType type);
    void UpdateView();
    Q_INVOKABLE void OnClick() const;

    /// For an icon of the strip: opens its row's log.
    Action onOpened;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::weak_ptr<EKelinta> _link;
    WSLogType _type = WSLogType::Normal;
    WSLogType _targetType = WSLogType::Normal;
    std::optional<double> _fallsBackAt;
    std::array<double, 2> _arrowsLitUntil{};
};

} // namespace EKelintaWiFi::EKelintaMonitor

using EKelintaWiFi::EKelintaMonitor::EKIndicator;
