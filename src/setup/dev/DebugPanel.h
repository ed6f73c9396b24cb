#pragma once

#include "engine/core/Component.h"

namespace EKelintaWiFi::UI {

/// The developer's tabs around the wizard.
class DebugPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECTS(tabs)

public:
    Q_INVOKABLE void ActivateTab(int index) const;
    Q_INVOKABLE void Toggle() const { SetActive(!IsActive()); }
    Q_INVOKABLE void Hide() const { SetActive(false); }

    Q_INVOKABLE void ShowSetup() const;
    Q_INVOKABLE static void ShareWiFi();
    /// Lights one random number on every device.
    Q_INVOKABLE static void SendRandomNumbers();

protected:
    void OnStart() override { ActivateTab(0); }
};

} // namespace EKelintaWiFi::UI
