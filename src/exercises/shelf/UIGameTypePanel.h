#pragma once

#include "engine/core/Component.h"

/// What lies over the shelf, and over the bank: the logo and the way out.
class UIGameTypePanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Hidden by the panel switcher for as long as the bank is open.
    SCENE_OBJECT(logo)

public:
    Q_INVOKABLE static void Leave();

protected:
    void OnDisable() override { logo.SetActive(true); }
};
