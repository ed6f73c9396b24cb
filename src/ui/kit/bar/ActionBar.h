#pragma once

#include "ui/kit/core/ComponentBehaviour.h"

namespace Components::ActionBar {

/// A bar at the top of a screen that slides out of view and back.
class ActionBar : public Components::ComponentHolder
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, m_CanDisappear, true)
    SCENE_VALUE(float, m_HideAnimationTime, 0.2f)
    SCENE_OBJECT(m_Background)

public:
    float Height() const { return _height; }
    Q_INVOKABLE void HideActionBar() { SlideTo(-_height); }
    Q_INVOKABLE void ShowActionBar() { SlideTo(0); }

protected:
    void OnCreate() override { _height = float(GetRectTransform()->height()); }

private:
    void SlideTo(double y);

    float _height = 0;
};

} // namespace Components::ActionBar
