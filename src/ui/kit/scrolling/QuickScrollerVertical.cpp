/*
 * Scrolls a container by setting its y, from drags, flings and a pull back to the ends. Pointer
 * and drag events set the flags and the speed, and Move applies a distance at once. In each late
 * frame the sizes are measured anew, then an overlong pull is ended, the spring-back moves on and
 * the remaining speed runs down. Move also starts the spring-back when it finds the content beyond
 * an end without a drag, so callers use Move(0) after clearing m_IsDragging.
 */
#include "ui/kit/scrolling/QuickScrollerVertical.h"

#include "engine/core/Time.h"
#include "ui/kit/core/ComponentUtils.h"

using ComponentUtils::MoveTowards;

void QuickScrollerVertical::OnStart()
{
    m_InitialPosition = m_ScrollContainer->position();
    _smoothDelta = Time::Delta();
    Measure();
}

void QuickScrollerVertical::Measure()
{
    m_ViewportHeight = float(m_Viewport->height());
    // The lower limit keeps Bottom() from falling below Top(). Content of 300 in a viewport of 500
    // that starts at 0 counts as 500, so both ends are 0.
    m_ContainerHeight = std::max(float(m_ScrollContainer->height()), m_ViewportHeight + Top());
}

void QuickScrollerVertical::OnLateFrame()
{
    Measure();
    _smoothDelta = MoveTowards(_smoothDelta, Time::Delta(), 0.2f);
    if (!m_IsEnabled)
        return;
    if (m_IsDragging && m_ReleaseTime && Time::Now() >= *m_ReleaseTime) {
        m_ReleaseTime.reset();
        m_IsDragging = false;
        Move(0);
    }
    if (m_TweenEndValue)
        SpringBack();
    // A finger that rests on the content holds it still, even before a drag begins.
    if (m_IsDragging || m_IsPointerDown || std::abs(m_SpeedY) < 0.01f)
        return;
    const float rate = m_NormalDeceleration ? m_DecelerationRateNormal : m_DecelerationRateQuick;
    m_SpeedY = MoveTowards(m_SpeedY, 0, rate * _smoothDelta);
    Move(m_SpeedY);
}

void QuickScrollerVertical::SpringBack()
{
    float offset = MoveTowards(Offset(), *m_TweenEndValue, m_TweenBackSpeed * Time::Delta());
    // Exactly on the end, or the next move would count as being beyond it.
    if (std::abs(offset - *m_TweenEndValue) < 0.005f)
        offset = *std::exchange(m_TweenEndValue, std::nullopt);
    m_ScrollContainer->setY(-offset);
}

void QuickScrollerVertical::Move(float delta)
{
    if (!m_IsEnabled)
        return;
    float offset = Offset();
    if (m_IsDragging) {
        delta *= Resistance(offset);
    } else if (const std::optional<float> end = EndPassed(offset)) {
        // Stops a fling that has passed an end, or its speed would work against the spring-back.
        m_SpeedY = 0;
        m_TweenEndValue = end;
    }

    offset += delta;
    if (!m_UserTopElastic)
        offset = std::max(offset, Top());
    if (!m_UseBottomElastic)
        offset = std::min(offset, Bottom());
    if (const std::optional<float> end = EndPassed(offset))
        ReportOverflow(offset - *end);
    m_ScrollContainer->setY(-offset);
}

std::optional<float> QuickScrollerVertical::EndPassed(float offset) const
{
    if (offset < Top())
        return Top();
    return offset > Bottom() ? std::optional(Bottom()) : std::nullopt;
}

float QuickScrollerVertical::Resistance(float offset) const
{
    if (!EndPassed(offset))
        return 1;
    const float stretch = offset < Top() ? -offset : offset - Bottom();
    // Pulling gets harder with distance: just beyond the bottom a drag counts for about 0.55 of
    // its length, 400 beyond it for 0.275, and from 800 on for nothing.
    return std::clamp((m_MaxElasticOverflow - stretch) / m_MaxElasticOverflow * 0.55f, 0.0f, 1.0f);
}

void QuickScrollerVertical::ReportOverflow(float overflow)
{
    const Position side = overflow < 0 ? Position::Top : Position::Bottom;
    if (!m_IsDragging) {
        OnUltimatePositionReached.Raise(this, side);
    } else if (!m_TweenEndValue) {
        OnOverflow.Raise(this, overflow, side);
        // A deadline that is still ahead is kept, so further pulling does not put off the release.
        if (!m_ReleaseTime || *m_ReleaseTime <= Time::Now())
            m_ReleaseTime = Time::Now() + m_ReleaseWaitTime;
    }
}

float QuickScrollerVertical::ScrollProgress() const
{
    // A range of 0 or less yields 0, which also avoids a division by zero.
    const float range = Top() + Bottom();
    return range > 0 ? std::min(std::abs(Offset()) / range, 1.0f) : 0;
}

void QuickScrollerVertical::SetScrollEnabled(bool enabled)
{
    m_IsEnabled = enabled;
    if (enabled)
        return;
    m_TweenEndValue.reset();
    m_IsDragging = false;
    m_SpeedY = 0;
}

void QuickScrollerVertical::ScrollToTop()
{
    Reset();
    m_ReleaseTime.reset();
    Move(0);
    // Must come after Move, which would set the bottom as the target if the content lay beyond it.
    m_TweenEndValue = Top();
}

void QuickScrollerVertical::Reset()
{
    m_IsPointerDown = m_IsDragging = false;
    m_SpeedY = 0;
}

void QuickScrollerVertical::OnBeginDrag(const PointerEvent& eventData)
{
    if (!m_IsEnabled)
        return;
    m_IsDragging = true;
    m_StartTouchTime = Time::Now();
    m_StartTouchPosition = eventData.position;
}

void QuickScrollerVertical::OnDrag(const PointerEvent& eventData)
{
    if (!m_IsEnabled)
        return;
    m_SpeedY = -float(eventData.delta.y());
    // A mostly sideways move ends the drag, and the Move below then starts the spring-back if the
    // content is beyond an end.
    if (std::abs(eventData.delta.x()) > std::abs(eventData.delta.y())) {
        m_IsDragging = false;
        m_SpeedY = 0;
    }
    Move(m_SpeedY);
}

void QuickScrollerVertical::OnEndDrag(const PointerEvent& eventData)
{
    if (!m_IsEnabled)
        return;
    m_IsDragging = false;
    m_NormalDeceleration = Time::Now() - m_StartTouchTime >= m_DelayBetweenPositionChecks;
    // A quick swipe turns its whole way into the speed: 300 upwards gives 300 a frame, and 600 is
    // cut to 446. A slower drag coasts on with the speed of its last move.
    if (!m_NormalDeceleration) {
        const auto way = float(m_StartTouchPosition.y() - eventData.position.y());
        m_SpeedY = std::clamp(way, -m_MaxSpeedOfQuickScroll, m_MaxSpeedOfQuickScroll);
    }
    Move(0);
}

void QuickScrollerVertical::OnPointerDown(const PointerEvent&)
{
    m_ReleaseTime.reset();
    m_TweenEndValue.reset();
    m_IsPointerDown = true;
    m_SpeedY = 0;
}

void QuickScrollerVertical::OnPointerUp(const PointerEvent&)
{
    m_IsDragging = m_IsPointerDown = false;
    m_ReleaseTime.reset();
    // A tap stops the spring-back, and no end of a drag follows that would start it again.
    if (m_IsEnabled && !m_TweenEndValue)
        m_TweenEndValue = EndPassed(Offset());
}
