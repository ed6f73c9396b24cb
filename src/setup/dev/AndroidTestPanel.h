#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

/// A developer's screen for Android's choice between WiFi and mobile data.
class AndroidTestPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(testPanel)
    SCENE_REF(Label, speedText)
    SCENE_REF(Label, debugText)
    SCENE_REF(Label, commandText)
    SCENE_REF(Label, requestText)

public:
    Q_INVOKABLE void PanelToggle() const { testPanel.SetActive(!testPanel.IsActive()); }
    /// Routes the application's traffic over WiFi or over mobile data.
    Q_INVOKABLE void BindNetwork(bool isWifi);
    Q_INVOKABLE static void OpenMobileSetting();
    Q_INVOKABLE void CheckInternet();
    /// In hundredths of a second, added to measured answer times.
    Q_INVOKABLE void OnTimeChange(float value) const;

protected:
    void OnEnable() override;
};
