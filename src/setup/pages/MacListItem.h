#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"

namespace EKelintaWiFi::UI {

/// A row with a saved device, which connects it.
class MacListItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, macText)
    SCENE_REF(Button, button)

public:
    void SetData(const QString& str);
    static void ConnectToMac(const QString& str);
    static void SaveWifi(const QString& str);
};

} // namespace EKelintaWiFi::UI
