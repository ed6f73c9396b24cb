#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Theme.h"

namespace Quillon {

/// A row of a list that shows the battery and the WiFi signal of an abacus.
class DeviceRow : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Picture, batteryImg)
    SCENE_REF(Icon, wifiImg)

public:
    /// Emptiest first.
    static inline const QStringList batteryColors{"teacher/battery-1.svg", "teacher/battery-2.svg",
                                                  "teacher/battery-3.svg", "teacher/battery-4.svg"};
    /// Strongest first.
    static inline const std::array wifiColors{Theme::Leaf(), Theme::Sun(), Theme::Berry()};

    virtual void SetBatteryAndWiFiCallback(quint8 batteryLevel, qint8 wifiLevel)
    {
        SetBatteryLevel(batteryLevel);
        SetWiFiColor(wifiLevel);
    }

    void SetBatteryLevel(quint8 batteryLevel) const
    {
        if (batteryLevel >= 1 && batteryLevel <= 7)
            batteryImg->SetFile(batteryColors[batteryLevel / 2]);
    }

    /// `wifiLevel` is in dBm.
    virtual void SetWiFiColor(qint8 wifiLevel) const
    {
        if (wifiLevel >= -89)
            wifiImg->SetColor(wifiColors[wifiLevel >= -29 ? 0 : wifiLevel >= -59 ? 1 : 2]);
    }

protected:
    void ShowMarks(bool shown) const
    {
        batteryImg->SetActive(shown);
        wifiImg->SetActive(shown);
    }
};

} // namespace Quillon
