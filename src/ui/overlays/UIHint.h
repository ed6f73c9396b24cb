#pragma once

#include "engine/core/Component.h"

/// Shows a hint bubble for a moment whenever the item that carries it comes into view.
class UIHint : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(hint)
    SCENE_VALUE(bool, showOnce, false)

public:
    /// For `delay` real seconds, unless hints are switched off.
    void ShowHint(float delay);
    void ForceShow();
    void ResetShowing() { needShow = true; }

protected:
    void OnEnable() override;
    void OnDisable() override { hint.SetActive(false); }

private:
    Routine HideAfter(float delay);

    bool needShow = true;
    RoutineHandle _hiding;
};
