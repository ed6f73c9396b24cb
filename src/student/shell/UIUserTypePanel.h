#pragma once

#include "engine/core/Component.h"

/// The choice between signing in and playing as a guest.
class UIUserTypePanel : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnUser();
    Q_INVOKABLE void OnGuest();
    Q_INVOKABLE void OnQuitButton();
    Q_INVOKABLE void OnFBLogin();
};
