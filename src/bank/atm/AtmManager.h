#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "exercises/shelf/ShelfRoles.h"

namespace Bank {

/// Takes the camera to the ATM's screen, to its keypad, and back into the room.
class AtmManager : public Component, public Singleton<AtmManager>, public IBankScreen
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(normalCameraPlace)
    SCENE_OBJECT(pinCameraPlace)

public:
    void ShowAtmAnim();
    void Hide();
    bool HideIfActive() override;

    /// The bank screen's loader, over the ATM's screen.
    static void SetLoader(bool isShown);
    void ShowInput(bool isAtKeypad);
    void ToggleInput() { ShowInput(!_currentInput); }

    static SceneObject ui();
    static bool uiActive() { return ui().IsActive(); }

private:
    static void OnBackInRoom();

    bool _currentInput = false;
};

} // namespace Bank
