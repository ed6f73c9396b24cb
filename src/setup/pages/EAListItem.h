#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "setup/wifi/WiFiScanResult.h"

namespace EKelintaWiFi::UI {

/// A row of the device list or of the network list.
class EAListItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, macText)
    SCENE_VALUE(QColor, normalColor, Theme::White())
    SCENE_VALUE(QColor, selectedColor, Theme::Sun())
    SCENE_REF(Button, targetImage)

public:
    static EAListItem* Add(QQmlComponent* blueprint, const SceneObject& list, const WiFiScanResult& result,
                           bool eabacusSelect);
    static void RemoveAll(const SceneObject& list);

    void UpdateView(const WiFiScanResult& result, bool eabacusSelect);
    Q_INVOKABLE void OnSelect() const { Select(true); }
    /// A network that the user has picked also leads on to the password.
    void Select(bool userSelect) const;
    void SetSelect(const WiFiScanResult& current) const;

private:
    WiFiScanResult _result;
    /// The row is a device, not a network.
    bool _eabacusSelect = false;
};

} // namespace EKelintaWiFi::UI
