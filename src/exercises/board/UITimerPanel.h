#pragma once

#include "app/roles/PanelRoles.h"
#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Surface.h"

/// Counts down the time of the old server's automatic homework.
class UITimerPanel : public Component, public ITimerPanel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Surface, background)
    SCENE_REF(Label, timerLabel)

public:
    void Init(bool isShown) override;

protected:
    void OnFrame() override;

private:
    bool show = false;
};
