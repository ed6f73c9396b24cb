/*
 * Shows or hides the skip canvas through Toggle, starting hidden so that the button appears only
 * when something turns it on.
 */
#pragma once

#include "abacus/character/ISkipButton.h"
#include "engine/core/Singleton.h"

/// The button that cuts the grandpa's reaction short.
class UISkipAnimation : public Component, public Singleton<UISkipAnimation>, public ISkipButton
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(skipCanvas)

public:
    void Toggle(bool isOn) override { skipCanvas.SetActive(isOn); }
    Q_INVOKABLE void OnClick();

protected:
    void OnCreate() override { Toggle(false); }
};
