/*
 * Moves the panel between open and closed and keeps veil, grip and menu button in step with it.
 * The state behind all this is _hidden, from 0 when open to m_DrawerWidth when closed. DoOpen and
 * DoClose start a slide, whose routine calls MovePanel at each step, as a drag does directly.
 * While m_IsAnimating is set, requests for another slide are dropped.
 */
#include "ui/kit/drawer/NavigationDrawer.h"

#include "engine/core/Time.h"
#include "ui/kit/clickable/HamburgerMenuButton.h"
#include "ui/kit/core/ComponentUtils.h"

namespace {

/// A slide with little way to go still runs at this share of the full rate.
constexpr float SlowestShare = 0.55f;
constexpr float StepTime = 0.015f;
constexpr float SnapDistance = 7;

} // namespace

void NavigationDrawer::OnCreate()
{
    m_Grip->PointerDown.Subscribe(this, [this] { OnGripPointerDown(); });
    m_Grip->PointerUp.Subscribe(this, [this] { OnGripPointerUp(); });
    if (m_ControlButton)
        m_ControlButton->Click.Subscribe(this, [this] { OnControlClick(); });
    connect(m_Veil, &QQuickItem::widthChanged, this, &NavigationDrawer::LayOut);

    m_DrawerWidth = float(m_SidePanel->width());
    m_StartMoveDelta = m_OpeningDelta;
    m_Grip->SetActive(!m_IsAlwaysOpen);
    MovePanel(m_IsAlwaysOpen ? 0 : m_DrawerWidth);
}

// Picks the share that a release is measured against while the panel rests at an end. Between the
// ends neither branch applies, so the choice made at the last rest stays.
void NavigationDrawer::OnFixedStep()
{
    if (m_IsMovingHorizontally)
        return;
    if (IsClosed())
        m_StartMoveDelta = m_OpeningDelta;
    else if (IsOpen())
        m_StartMoveDelta = m_ClosingingDelta;
}

void NavigationDrawer::DoOpen()
{
    if (m_IsAnimating)
        return;
    ComeToFront();
    WidenGrip(true);
    // Sliding gives way to a drag, so a flag left set would stop this slide at its first step.
    m_IsDragging = false;
    // Nothing moves here, but the veil takes its opacity now that this drawer is the active one.
    MovePanel(_hidden);
    // The rate grows with the part that is already out: at 0.8 it is 0.8 * 21 = 16.8, while at 0.2
    // the floor gives 0.55 * 21 = 11.55.
    Slide(0, std::max(m_OpenPercent, SlowestShare) * m_AnimationSpeed, Rest::Open);
}

void NavigationDrawer::DoClose()
{
    if (m_IsAnimating)
        return;
    WidenGrip(false);
    Slide(m_DrawerWidth, std::max(1 - m_OpenPercent, SlowestShare) * m_AnimationSpeed, Rest::Closed);
}

void NavigationDrawer::OnControlClick()
{
    if (IsOpen())
        DoClose();
    else if (IsClosed())
        DoOpen();
}

void NavigationDrawer::ComeToFront()
{
    m_CurrentlyActiveDrawer = this;
    Object().SetSiblingIndex(Object().Parent().ChildCount());
}

void NavigationDrawer::Slide(float target, float rate, std::optional<Rest> arrival)
{
    if (m_IsAnimating)
        return;
    // A press clears m_IsAnimating without stopping the routine, so an older slide may still be
    // waiting and would pull the panel against the new one.
    _slide.Stop();
    // A handler of an arrival that comes at once may already have begun the next slide.
    if (const RoutineHandle slide = StartRoutine(Sliding(target, rate, arrival)); slide.IsRunning())
        _slide = slide;
}

Routine NavigationDrawer::Sliding(float target, float rate, std::optional<Rest> arrival)
{
    m_IsAnimating = true;
    for (float current = _hidden; std::abs(current - target) > 0.005f;) {
        co_await Seconds(StepTime);
        current = ComponentUtils::MoveTowards(current, target, rate * Time::Delta());
        if (std::abs(current - target) < SnapDistance)
            current = target;
        MovePanel(m_IsDragging ? _hidden : current);
        // A drag that comes before the target is reached takes the panel over. The slide then ends
        // without an arrival, so neither Open nor Close is raised for it.
        if (m_IsDragging && current != target) {
            arrival.reset();
            break;
        }
    }
    // Cleared before the events, so that a handler can call DoOpen or DoClose at once.
    m_IsAnimating = false;
    if (arrival && std::exchange(_announced, arrival) != arrival)
        (arrival == Rest::Open ? Open : Close).Raise(this);
}

void NavigationDrawer::MovePanel(float hidden)
{
    _hidden = hidden;
    // With a width of 300 and 75 hidden this is 1 - 0.25 = 0.75. A panel without width counts as
    // closed.
    m_OpenPercent = m_DrawerWidth > 0 ? 1 - std::clamp(hidden / m_DrawerWidth, 0.0f, 1.0f) : 0;
    LayOut();
    if (m_CurrentlyActiveDrawer == this)
        m_VeilCanvasGroup.SetOpacity(m_OpenPercent * m_MaxAlpha);
    if (auto* hamburger = qobject_cast<HamburgerMenuButton*>(m_ControlButton))
        hamburger->RotateByValue(m_OpenPercent);
}

void NavigationDrawer::WidenGrip(bool wide)
{
    _gripIsWide = wide;
    LayOut();
}

// With a veil of 1000 and a panel of 300, `beside` is 700. When 75 is hidden, a left panel stands
// at -75 and a right one at 775. The grip's place is relative to the panel, at its inner edge.
void NavigationDrawer::LayOut()
{
    const bool onLeft = m_NavigationDrawerPosition == Side::Left;
    const double beside = m_Veil->width() - m_DrawerWidth;
    m_SidePanel->setX(onLeft ? -_hidden : beside + _hidden);

    QQuickItem* grip = m_Grip->Object().Item();
    // The width has to come first, as the place of a right drawer's grip is taken from it.
    grip->setWidth(_gripIsWide ? beside : m_GripWidth);
    grip->setX(onLeft ? m_DrawerWidth : -grip->width());
}
