/*
 * Declares the panel that lists the saved abacuses. A row reports a change of its toggle by
 * calling UpdateSelected, and the window that saves a last-used device calls UpdateView
 * afterwards, so both reach the panel through QuorUIManager and hold no pointer to it.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "teacher/screens/PagePanel.h"

class EKelinta;

namespace Quillon {

class UIAbacus;

/// The school's saved abacuses.
class AbacusPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, addAbacusBtn)
    SCENE_REF(Button, offAbacusBtn)
    SCENE_REF(Button, deleteSelectedAbacusBtn)
    SCENE_OBJECT(contentPanel)
    SCENE_TEMPLATE(abacusPref)
    SCENE_OBJECT(content)
    /// Where the WiFi setup wizard is shown.
    SCENE_OBJECT(setupUiParent)
    SCENE_VALUE(int, setupSiblingIndex, 0)

public:
    void Open() override;
    void Close() override;

    void UpdateView();
    void DestroyChilds();
    void UpdateSelected();
    void OpenWIFIWindow();
    Q_INVOKABLE void OnSelectAll(bool selected);
    void OnDeleteSelected();
    void BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel);

protected:
    void OnCreate() override;

private:
    void PowerOffAll();

    std::vector<UIAbacus*> uiAbacuses;
};

} // namespace Quillon
