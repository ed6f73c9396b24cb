#pragma once

#include "engine/core/Time.h"
#include "ui/calendar/CalendarDateCell.h"
#include "ui/kit/clickable/AnimatableButton.h"

namespace Components::Calendars {

/// Shows a month, pages by months or years, marks today, and selects a day or a range of days by touch.
/// Every press that reaches it selects the nearest day, so its buttons must not lie inside the item that carries it.
class BigMonthView : public Components::InteractiveObject, public IDragHandler
{
    Q_OBJECT
    QML_ELEMENT
    /// Off, a press selects only when it is held; it can then be dragged, and a double click hides the markers.
    SCENE_VALUE(bool, oneClickMode, true)
    /// Six rows of seven CalendarDateCells. The marks are their siblings.
    SCENE_OBJECTS(m_DayLines)
    SCENE_OBJECT(m_WeekLine)
    SCENE_TEMPLATE(m_MultipleSelectorSampler)
    SCENE_REF(Components::Clickable::AnimatableButton, m_MonthYearButton)
    SCENE_REF(Components::Clickable::AnimatableButton, m_LeftArrowButton)
    SCENE_REF(Components::Clickable::AnimatableButton, m_RightArrowButton)
    SCENE_REF(QQuickItem, m_CurDaySelector)
    SCENE_VALUE(float, m_OutOfRangeDayAlpha, 0.15f)
    SCENE_VALUE(float, m_StartSelectingAfter, 0.55f)
    SCENE_REF(Label, m_MonthYearTitle)
    SCENE_REF(Label, m_MiniMonthText)
    Q_PROPERTY(QString selectionText READ SelectionText NOTIFY selectionChanged)

public:
    /// Displays the date's month. The markers stay on their cells.
    void SetDate(QDate date);
    /// Displays the same month anew, or the present one at first.
    void UpdateDate() { SetDate(m_Date.isValid() ? m_Date : Today()); }
    /// Selects what is visible of the range; nothing before the view has started. Throws when the range is reversed.
    void SetSelection(QDate minDate, QDate maxDate);
    static void RequireOrdered(QDate minDate, QDate maxDate);
    void SetTextStyles(const QColor& normalDayColor, const QColor& sundayColor, const QColor& curDayColor,
                       const QColor& multipleSelectorColor, bool boldDaysFont, bool boldWeekFont,
                       bool useSameStyleForDaysAndWeek);

    QDate MinVisibleDate() const { return _grid.DateAt(0); }
    QDate MaxVisibleDate() const { return _grid.DateAt(MonthGrid::Cells - 1); }
    int NumDaysInSelectedMonth() const { return m_Date.daysInMonth(); }
    QDate FirstDateOfSelection() const { return m_FirstDateOfSelection; }
    QDate LastDateOfSelection() const { return m_LastDateOfSelection; }
    /// "16.03.2026", or both ends of a range.
    QString SelectionText() const;

    bool UseSundaysAsWeekStart() const { return m_UseSundaysAsWeekStart; }
    void SetUseSundaysAsWeekStart(bool value);
    bool AllowMultipleSelection() const { return m_AllowMultipleSelection; }
    void SetAllowMultipleSelection(bool value) { m_AllowMultipleSelection = value; }
    const QStringList& MonthNames() const { return m_MonthNames; }
    void SetMonthNames(const QStringList& names) { m_MonthNames = names; }
    /// Monday first.
    const QStringList& DayNames() const { return m_DayNames; }
    void SetDayNames(const QStringList& names);

    void OnPointerDoubleClick(const PointerEvent& eventData) override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;

    Event<> onSelectionChanged;

Q_SIGNALS:
    void selectionChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    static QDate Today() { return Time::Calendar().date(); }

    void LayOutCells();
    void MarkToday();
    void OnButtonClick(InteractiveObject* sender, const PointerEvent& eventData);
    void SetYearMode(bool on);
    void ShowTitle();

    /// Cells are named by their place in the grid.
    std::optional<int> CellAt(QPointF stagePosition) const;
    void ScheduleSelection();
    void StartSelection();
    void Select(int cellA, int cellB);
    void HideMarkers();
    void PlaceMarkers();

    QDate m_Date;
    MonthGrid _grid{Today(), true};
    bool m_UseSundaysAsWeekStart = true;
    bool m_IsYearMode = false;
    int m_FontSize = 36;
    QStringList m_MonthNames;
    QStringList m_DayNames;
    std::vector<QPointer<CalendarDateCell>> m_AllDaysTexts;
    std::vector<QPointer<Label>> m_Week;
    /// The cells' centres, among the rows.
    std::vector<QPointF> m_GridPositions;
    QSizeF _laidOutFor;

    bool m_AllowMultipleSelection = false;
    bool m_IsSelecting = false;
    std::optional<PointerEvent> _touch;
    RoutineHandle _hold;
    std::optional<int> m_FirstSelectedCell;
    QDate m_FirstDateOfSelection = Today();
    QDate m_LastDateOfSelection = Today();
    std::optional<std::pair<int, int>> _markedCells;
    QColor _markerColor = Theme::Sun();
    std::vector<SceneObject> m_SelectionMarkers;
};

} // namespace Components::Calendars

using Components::Calendars::BigMonthView;
