#pragma once

#include "app/roles/PanelRoles.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/FillBar.h"
#include "engine/widgets/Label.h"
#include "student/progress/AnswerHistory.h"
#include "ui/charts/UIPieChart.h"

#include <set>

class UIStatDateItem;

/// The pupil's answers as a list of days, as a pie of right and wrong, and for today. One panel serves both rooms.
class UIStatPanel : public Component, public Singleton<UIStatPanel>, public IStatPanel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemDateTemplate)
    SCENE_TEMPLATE(itemSingleDateTemplate)
    SCENE_OBJECT(userView)
    SCENE_OBJECT(content)
    SCENE_OBJECT(statForDay)
    SCENE_OBJECT(pieView)
    SCENE_OBJECT(pieChartButton)
    /// What grows and shrinks in the school room.
    SCENE_OBJECT(sheet)
    SCENE_REF(UIPieChart, pieChart)
    SCENE_REF(FillBar, pieImage)
    SCENE_REF(Label, headerText)
    SCENE_REF(Label, headerDayText)
    VIEW_STATE(int, correctAnswers, CorrectAnswers, 0)
    VIEW_STATE(int, incorrectAnswers, IncorrectAnswers, 0)
    /// Everything has arrived, and there is nothing.
    VIEW_STATE(bool, empty, Empty, false)

public:
    /// Asks for everything anew, and shows the list.
    Q_INVOKABLE void Init() override;
    void ZoomIn() override;
    void ZoomOut() override;

    void UpdateHeader();
    void OnDateClick(QDate day);
    Q_INVOKABLE void OnPieChart();
    Q_INVOKABLE void OnStatForDay();
    Q_INVOKABLE void OnClose();

    void AddSingleDateItem(const StatItem& item);

Q_SIGNALS:
    void viewChanged();
    void listCleared();

protected:
    void OnDisable() override;

private:
    /// The old server's tables and the local ones, rather than the new server's lists.
    static bool UsesTables();
    Routine RequestNewStat();
    void RequestStatistics();
    void CallbackProcess(GameType gameType, const std::optional<StatResponse>& table);
    void DisplayStat();
    void UpdateView();
    void UpdateDayView();
    void PassTodayToCounters() const;
    void ClearList();
    void ShowOnly(const SceneObject& view);
    UIStatDateItem* AddDateItem(QDate day);

    AnswerHistory _history;
    std::set<GameType> _answeredTables;
    std::vector<Statistic> _homeworkStats;
    std::vector<Statistic> _simulatorStats;
    /// Owns the replies to the latest opening.
    Lifetime _opening;
    RoutineHandle _request;
};
