/*
 * Declares a list row that keeps its data in its own widgets: the MAC, the code and the selection
 * are read back from what is on screen.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "teacher/devices/DeviceRow.h"

struct EkelintaStore;

namespace Quillon {

/// One saved abacus.
class UIAbacus : public DeviceRow
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(bg)
    SCENE_REF(Toggle, toggle)
    SCENE_REF(Label, num)
    SCENE_REF(Label, mac)
    SCENE_REF(Label, code)
    SCENE_REF(Label, sticker)
    /// Stands in for the marks while the device says nothing.
    SCENE_REF(Label, status)
    SCENE_REF(Button, updateAbacus)
    SCENE_REF(Button, testSensors)
    SCENE_REF(Button, resetAbacus)

public:
    void UpdateView(int n, const EkelintaStore& es);
    // The label is the row's only copy of the MAC, so any decoration added to its text would also
    // reach the windows that look up the device by it.
    QString GetMac() const { return mac->Text(); }
    void SetMac(const QString& macStr) { mac->SetText(macStr); }
    void SetNames(const QString& nameStr) { code->SetText(nameStr); }
    bool IsSelected() const { return toggle->IsOn(); }
    void SetSelected(bool selected) { toggle->SetOn(selected); }
    Q_INVOKABLE void OnSelected();

    void SetBatteryAndWiFiCallback(quint8 batteryLevel, qint8 wifiLevel) override;
    // The base SetBatteryAndWiFiCallback calls this virtually, so a level report uses the row's
    // own limits.
    void SetWiFiColor(qint8 wifiLevel) const override;
    void SetActiveBatteryAndWiFI(bool shown);

protected:
    void OnCreate() override;
};

} // namespace Quillon
