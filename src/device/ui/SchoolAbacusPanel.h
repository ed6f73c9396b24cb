#pragma once

#include "device/discovery/ScanResult.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ModalWindow.h"
#include "engine/widgets/Toggle.h"

namespace MyScripts {

/// Where the student picks their electronic abacus from the saved ones and those found on the network.
class SchoolAbacusPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ModalWindow, menuLeanWindow)
    SCENE_OBJECT(leaveLessonBan)
    SCENE_REF(Toggle, abacusOnOffToggle)
    SCENE_REF(Dropdown, dropdown)
    SCENE_REF(Label, abacusHeaderText)
    /// The icon that marks a device found on the network.
    SCENE_VALUE(QString, onlineIcon, {})
    /// One for each of the dropdown's options; empty for none.
    VIEW_STATE(QStringList, optionIcons, OptionIcons, {})
    /// Degrees; turns while the network is scanned.
    VIEW_STATE(float, refreshAngle, RefreshAngle, 0.0f)

public:
    Q_INVOKABLE void Show();
    Q_INVOKABLE void CloseAbacus() const;
    /// Forgets what was found, and looks again.
    Q_INVOKABLE void OnScan();
    Q_INVOKABLE void AddAbacus() const;
    Q_INVOKABLE void RemoveAbNumAndMac();

    void UpdateView();
    void TurnAbacusToggle(bool value) const { abacusOnOffToggle->SetOnWithoutNotify(value); }

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _spin.Kill(); }

private:
    void UpdateLanguage();
    void SetHeaderAbacusText() const;
    void SetAbacusDropdownMacs(const std::vector<std::shared_ptr<ScanResult>>& found);
    /// Null for "not selected".
    const ScanResult* SelectedDevice() const;
    void DropDownSelected();
    void AbacusOnOffToggle(bool isOn) const;
    void OnScanChanged(bool isScanning);

    /// The options after the first.
    std::vector<ScanResult> _devices;
    Tween _spin;
};

} // namespace MyScripts

using MyScripts::SchoolAbacusPanel;
