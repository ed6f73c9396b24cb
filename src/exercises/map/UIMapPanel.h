#pragma once

#include "engine/core/Component.h"

/// What lies over the map: feedback, and the way back to the shelf.
class UIMapPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void FeedbackPanelActive(bool isActive);
    Q_INVOKABLE static void OnQuitButton();
};
