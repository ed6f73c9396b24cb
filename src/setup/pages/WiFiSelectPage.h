#pragma once

#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// The networks in reach, to pick the home network from.
class WiFiSelectPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(content)
    SCENE_OBJECT(wifiNotFound)
    SCENE_TEMPLATE(eabacusItemTemplate)

public:
    void Refresh() override;
    UIPage* GetNextPage() override;
    void ToNext() override;

    void ScanResult(const std::optional<WiFiNetworks>& list);
    void UpdateView(const std::optional<WiFiNetworks>& list);

protected:
    void OnCreate() override;
    void OnDisable() override;
};

} // namespace EKelintaWiFi::UI
