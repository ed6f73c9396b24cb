#pragma once

#include "app/roles/PanelRoles.h"
#include "engine/core/Component.h"

/// What lies over the shelf, and over the bank: the logo and the way out.
class UIGameTypePanel : public Component, public IGameTypePanel
{
    Q_OBJECT
    QML_ELEMENT
    /// Hidden by the panel switcher for as long as the bank is open.
    SCENE_OBJECT(logo)

public:
    Q_INVOKABLE static void Leave();
    void HideLogo() override { logo.SetActive(false); }

protected:
    void OnDisable() override { logo.SetActive(true); }
};
