#pragma once

#include "engine/widgets/Label.h"
#include "ui/kit/pointer/InteractiveObject.h"

namespace Components::Drawer {

/// A panel that slides in from a side of the item that carries it, by a drag, a fling or its control button.
class NavigationDrawer : public Components::InteractiveObject, public IDragHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Also the sign of the direction in which the panel leaves.
    enum class Side { Left = -1, Right = 1 };
    Q_ENUM(Side)

    SCENE_REF(QQuickItem, m_SidePanel)
    SCENE_REF(QQuickItem, m_Veil)
    /// A child of the panel. Beside an open drawer it covers all the rest, so that a tap there closes it.
    SCENE_REF(Components::InteractiveObject, m_Grip)
    SCENE_VALUE(float, m_MaxAlpha, 0.7f)
    SCENE_VALUE(float, m_GripWidth, 30)
    SCENE_VALUE(Side, m_NavigationDrawerPosition, Side::Left)
    SCENE_OBJECT(m_VeilCanvasGroup)
    SCENE_VALUE(bool, m_IsAlwaysOpen, false)
    /// Shows the measures of quick swipes, for tuning.
    SCENE_REF(Label, m_TempText)
    SCENE_REF(Components::InteractiveObject, m_ControlButton)

public:
    // Shared by all drawers. The deltas are the share of the panel that must be out at a release.
    static inline float m_OpeningDelta = 0.45f;
    static inline float m_ClosingingDelta = 0.55f;
    static inline float m_AnimationSpeed = 21;
    static inline float m_TimeBetweenChecks = 0.5f;
    static inline float m_MinDistForQuickSwipeOpen = 50;

    Q_INVOKABLE void DoOpen();
    Q_INVOKABLE void DoClose();

    bool IsOpen() const { return _hidden <= 1; }
    bool IsClosed() const { return _hidden >= m_DrawerWidth - 1; }
    bool IsScrollAllowed() const { return IsOpen() && !m_IsMovingHorizontally; }
    Side NavigationDrawerPosition() const { return m_NavigationDrawerPosition; }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    /// These two alternate, however many slides end in the same state.
    Event<NavigationDrawer*> Open;
    Event<NavigationDrawer*> Close;

protected:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnDisable() override { m_IsAnimating = false; }

private:
    enum class Rest { Open, Closed };

    void OnGripPointerDown();
    void OnGripPointerUp();
    void OnControlClick();
    bool IsQuickSwipe(QPointF endPosition) const;
    /// The part of a movement that pushes the panel out of view.
    float Outwards(QPointF delta) const { return float(delta.x()) * float(m_NavigationDrawerPosition); }

    void ComeToFront();
    void Slide(float target, float rate, std::optional<Rest> arrival);
    Routine Sliding(float target, float rate, std::optional<Rest> arrival);
    void MovePanel(float hidden);
    void WidenGrip(bool wide);
    void LayOut();

    /// Only this drawer's veil follows its panel.
    static inline QPointer<NavigationDrawer> m_CurrentlyActiveDrawer;

    float m_DrawerWidth = 0;
    /// How much of the panel's width is out of view.
    float _hidden = 0;
    float m_OpenPercent = 0;
    bool _gripIsWide = false;
    RoutineHandle _slide;
    bool m_IsAnimating = false;
    std::optional<Rest> _announced;

    float m_StartMoveDelta = 0;
    float m_HorSlideBuffer = 0;
    bool m_IsDragging = false;
    bool m_IsMovingHorizontally = true;
    bool m_IsMovingVertically = false;
    double m_DragShouldStopBefore = 0;
    QPointF m_DragStartPosition;
};

using NavigationDrawerPosition = NavigationDrawer::Side;

/// Makes the sliding panel a target of its own, whose events go on to the drawer.
class NavigationDrawerSidePanel : public Components::InteractiveObject
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Components::Drawer

using Components::Drawer::NavigationDrawer;
using Components::Drawer::NavigationDrawerPosition;
