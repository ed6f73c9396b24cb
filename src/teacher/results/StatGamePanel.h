#pragma once

#include "device/games/TaskGame.h"
#include "device/protocol/DeviceReplies.h"
#include "device/roles/DeviceRoles.h"
#include "engine/widgets/Button.h"
#include "teacher/results/Stat.h"
#include "teacher/screens/PagePanel.h"

namespace Quillon {

class UIStatPref;

/// Each pupil's result as it comes, or their totals at the lesson's end. It takes results while it is hidden too.
class StatGamePanel : public Panel, public IClassResults
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(statPref)
    SCENE_OBJECT(content)
    SCENE_REF(Button, endLessonBtn)
    SCENE_REF(Button, goBackToStudBtn)
    SCENE_REF(Button, startAgainBtn)
    SCENE_REF(Button, backButton)
    SCENE_OBJECT(endSequenceUi)
    SCENE_OBJECT(endLessonUi)
    SCENE_OBJECT(startAgainButtonPanel)
    VIEW_STATE(bool, isEndLesson, IsEndLesson, false)

public:
    /// The panel's `currentGame`; null before the first, and without a panel.
    static const TaskGame* CurrentTask();

    void Open() override;
    /// Closing the panel while it shows an example finishes that example.
    void Close() override;
    void Init(bool endsLesson);
    void DestroyChilds();
    void SetGame(const TaskGame& game) { currentGame = game; }

    void AddItem(const Stat& stat, bool endsLesson);
    void SetSummary(EKelinta& device, const MsgTestClass1SummaryResponse& data);
    void SetStat(EKelinta& device, const MsgTestClass1StatsResponse& data);
    void SetResultData(const ResultEvent& result);
    void BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel);

    std::optional<TaskGame> currentGame;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;

private:
    void SetCurrentGame(const TaskGame& game) override { SetGame(game); }
    void Show(const Stat& merged, bool endsLesson);
    UIStatPref& RowFor(const Stat& stat);
    void RemoveRows();

    std::vector<UIStatPref*> uiStats;
};

} // namespace Quillon
