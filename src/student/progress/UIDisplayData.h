#pragma once

#include "engine/core/Component.h"
#include "student/progress/DayRows.h"

/// Draws the daily panel's two columns, and the statistics panel's summary of today.
class UIDisplayData : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemViewTemplate)
    SCENE_OBJECT(parentAbacus)
    SCENE_OBJECT(parentMind)

public:
    void ClearUI() const;
    void AddItem(const DayRow& row) const;
    /// Rows from today's local counters, one for each speed.
    void UpdateView() const;

    // Today's summary: from these numbers, from the local counters, or from today's among the records.
    void UpdateView(float rightAnswers, float allAnswers) const;
    void UpdateDayView() const;
    void UpdateDayView(const std::vector<Statistic>& stats) const;
};
