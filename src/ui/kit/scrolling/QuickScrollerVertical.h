#pragma once

#include "engine/core/Component.h"
#include "ui/kit/pointer/PointerEvent.h"
#include "ui/kit/scrolling/IScrollable.h"

#include <QQuickItem>

namespace Components {

enum class Position { Top, Right, Bottom, Left };

/// Scrolls by drags and flings, with elastic ends. Its offsets and speeds count upwards, the way the content leaves.
class QuickScrollerVertical : public Component,
                              public IDragHandler,
                              public IPointerClickHandler,
                              public IPointerPressHandler,
                              public Interfaces::IScrollable
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_ScrollContainer)
    SCENE_REF(QQuickItem, m_Viewport)
    SCENE_VALUE(bool, m_UserTopElastic, true)
    SCENE_VALUE(bool, m_UseBottomElastic, true)
    SCENE_VALUE(float, m_DecelerationRateNormal, 3.55f)
    SCENE_VALUE(float, m_DecelerationRateQuick, 2.1f)
    /// A drag shorter than this is a quick swipe.
    SCENE_VALUE(float, m_DelayBetweenPositionChecks, 0.062f)
    SCENE_VALUE(float, m_MaxSpeedOfQuickScroll, 446)

public:
    bool IsScrollEnabled() const { return m_IsEnabled; }
    /// Switching it off also stops all movement.
    void SetScrollEnabled(bool enabled);
    bool IsDragging() const { return m_IsDragging; }
    bool IsMoving() const { return std::abs(m_SpeedY) > 1; }
    bool IsDoingElasticMovement() const { return m_TweenEndValue.has_value(); }
    float ScrollProgress() const override;

    Q_INVOKABLE void ScrollToTop();
    void Reset();
    void ResetPosition() { m_ScrollContainer->setPosition(m_InitialPosition); }

    void OnDrag(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    /// A drag is beyond an end by that much: negative at the top.
    Event<QuickScrollerVertical*, float, Position> OnOverflow;
    /// The content is beyond an end without a drag.
    Event<QuickScrollerVertical*, Position> OnUltimatePositionReached;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    static constexpr float m_TweenBackSpeed = 8.1f;
    static constexpr float m_MaxElasticOverflow = 800;
    /// A pull beyond an end lets go by itself after this time.
    static constexpr float m_ReleaseWaitTime = 0.8f;

    float Offset() const { return -float(m_ScrollContainer->y()); }
    float Top() const { return -float(m_InitialPosition.y()); }
    float Bottom() const { return m_ContainerHeight - m_ViewportHeight; }
    /// The end that `offset` lies beyond, if any.
    std::optional<float> EndPassed(float offset) const;

    void Measure();
    void Move(float delta);
    float Resistance(float offset) const;
    void ReportOverflow(float overflow);
    void SpringBack();

    float m_ViewportHeight = 0;
    float m_ContainerHeight = 0;
    QPointF m_InitialPosition;
    bool m_IsEnabled = true;
    bool m_IsDragging = false;
    bool m_IsPointerDown = false;
    /// In units a frame.
    float m_SpeedY = 0;
    bool m_NormalDeceleration = true;
    double m_StartTouchTime = 0;
    QPointF m_StartTouchPosition;
    std::optional<float> m_TweenEndValue;
    std::optional<double> m_ReleaseTime;
    float _smoothDelta = 0;
};

} // namespace Components

using Components::QuickScrollerVertical;
