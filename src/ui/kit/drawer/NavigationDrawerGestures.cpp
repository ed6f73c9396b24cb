/*
 * Turns presses and drags into movements of the panel and decides at the release where it comes to
 * rest. A drag adds up its sideways travel in m_HorSlideBuffer and settles whether it scrolls the
 * content or moves the drawer. OnEndDrag then goes by the direction of a quick swipe, or else by
 * how much of the panel is out.
 */
#include "ui/kit/drawer/NavigationDrawer.h"

#include "engine/core/Time.h"
#include "foundation/text/Numbers.h"

namespace {

/// The sideways travel that an open drawer ignores, so that its content can be scrolled.
constexpr float Slack = 80;
/// The sideways travel after which a drag is the drawer's alone.
constexpr float SidewaysTravel = 150;

} // namespace

void NavigationDrawer::OnPointerDown(const PointerEvent& eventData)
{
    InteractiveObject::OnPointerDown(eventData);
    m_IsAnimating = false; // The next slide may replace the one that runs.
    m_IsDragging = false;
    m_HorSlideBuffer = 0;
}

void NavigationDrawer::OnGripPointerDown()
{
    m_IsDragging = false;
    m_HorSlideBuffer = 0;
    ComeToFront();
    // A closed drawer peeks out by the grip's width, for example from 300 hidden to 270. This is
    // no resting state, so the slide has no arrival to announce.
    if (Numbers::Round(_hidden) >= m_DrawerWidth)
        Slide(m_DrawerWidth - m_GripWidth, m_AnimationSpeed, std::nullopt);
}

void NavigationDrawer::OnGripPointerUp()
{
    // PointerArea sends "up" before the end of a drag, so the flag is still set after a drag and
    // OnEndDrag decides instead.
    if (!m_IsDragging)
        DoClose();
}

void NavigationDrawer::OnBeginDrag(const PointerEvent& eventData)
{
    m_DragStartPosition = eventData.position;
    m_DragShouldStopBefore = Time::Now() + m_TimeBetweenChecks;
    m_IsDragging = true;
    m_HorSlideBuffer = 0;
}

void NavigationDrawer::OnDrag(const PointerEvent& eventData)
{
    if (m_IsAlwaysOpen)
        return;
    WidenGrip(false);
    m_IsDragging = true;
    const float outwards = Outwards(eventData.delta);
    m_HorSlideBuffer += std::abs(outwards);
    // Once set, this holds until the drag ends, and the panel stays where it is.
    if (!m_IsMovingHorizontally && std::abs(eventData.delta.y()) > std::abs(outwards))
        m_IsMovingVertically = true;

    // Ignored travel is not made up for: with steps of 30 from an open drawer, 30 and 60 do
    // nothing, and at 90 the panel moves by the last 30 only.
    const bool stays = m_IsMovingVertically || (IsOpen() && m_HorSlideBuffer < Slack);
    if (m_IsMovingVertically)
        m_HorSlideBuffer = 0;
    else if (m_HorSlideBuffer >= SidewaysTravel)
        m_IsMovingHorizontally = true;
    MovePanel(stays ? _hidden : std::clamp(_hidden + outwards, 0.0f, m_DrawerWidth));
}

void NavigationDrawer::OnEndDrag(const PointerEvent& eventData)
{
    // Cleared before the slide starts, because Sliding would take a set m_IsDragging for a drag
    // that goes on.
    m_IsDragging = m_IsMovingHorizontally = m_IsMovingVertically = false;
    // With a width of 300 and a share of 0.45, a slow release closes when more than 165 is hidden,
    // so at least 135 must be out to open.
    const bool closes = IsQuickSwipe(eventData.position) ? Outwards(eventData.delta) > 0
                                                         : _hidden > m_DrawerWidth * (1 - m_StartMoveDelta);
    if (closes)
        DoClose();
    else
        DoOpen();
}

bool NavigationDrawer::IsQuickSwipe(QPointF endPosition) const
{
    const auto timeLeft = float(m_DragShouldStopBefore - Time::Now());
    if (timeLeft < 0)
        return false;
    const QPointF way = endPosition - m_DragStartPosition;
    const double distX = std::abs(way.x());
    // While the panel stands open, vertical travel counts three times: a swipe 60 sideways must
    // stay under 20 up or down. Otherwise only the sideways distance matters.
    const double distY = IsOpen() ? 3 * std::abs(way.y()) : 0;
    if (m_TempText) {
        m_TempText->SetText(
            QString("DIST X %1, DIST Y %2, time %3").arg(int(distX)).arg(int(distY)).arg(Numbers::ToText(timeLeft)));
    }
    return distX > distY && distX >= m_MinDistForQuickSwipeOpen;
}
