/*
 * Draws answer rows into two columns, chosen by DayRow::eabacus, and a summary of one day with a
 * pie. Rows come from a caller through AddItem, or from the local counters through UpdateView(),
 * which steers the shared NewDataStat from key to key. The summary overloads end in
 * UpdateView(right, all), which writes to the header and pie of UIStatPanel, so that panel must
 * exist.
 */
#include "student/progress/UIDisplayData.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/helpers/TransformEx.h"
#include "engine/tween/Tween.h"
#include "exercises/counters/NewDataStat.h"
#include "foundation/text/Numbers.h"
#include "net/saves/FloatArrayPrefs.h"
#include "net/topics/KelintaUtility.h"
#include "student/progress/DayRows.h"
#include "student/progress/StatRows.h"
#include "student/progress/UIStatPanel.h"

namespace {

constexpr float PieTime = 1;

} // namespace

void UIDisplayData::ClearUI() const
{
    TransformEx::DestroyAllChildren(parentAbacus);
    TransformEx::DestroyAllChildren(parentMind);
}

void UIDisplayData::AddItem(const DayRow& row) const
{
    const SceneObject object = SceneObject::Instantiate(itemViewTemplate, row.eabacus ? parentAbacus : parentMind);
    object.GetComponent<ItemView>()->UpdateView(row.speed, float(row.rightAnswers), float(row.allAnswers),
                                                row.isSimulator);
}

void UIDisplayData::UpdateView() const
{
    ClearUI();
    std::vector speeds(KelintaUtility::speedArray.begin(), KelintaUtility::speedArray.end());
    speeds.push_back(0); // Multiplication has none.

    NewDataStat& counters = *NewDataStat::I();
    for (const int calculate : {0, 1}) {
        counters.Calculate = calculate;
        for (const float speed : speeds) {
            // SetSaveKey is given neither mode nor speed, so both fields are set before it.
            // GameType and Digits must already be set by the caller.
            counters.Speed = speed;
            counters.SetSaveKey(false, false);
            // A shorter array gives no row. Index 1 is the speed shown, 2 the right answers and 3
            // all of them: 1.5, 8, 10 reads as 1.5 seconds and 8/10.
            if (const std::vector<float> stored = FloatArrayPrefs::Get(counters._key); stored.size() >= 4)
                AddItem({calculate == 0, stored[1], Numbers::RoundToInt(stored[2]), Numbers::RoundToInt(stored[3])});
        }
    }
    // The object is shared, and the loop would leave it in mode 1.
    counters.Calculate = 0;
}

void UIDisplayData::UpdateView(float rightAnswers, float allAnswers) const
{
    const UIStatPanel& panel = *UIStatPanel::I();
    panel.headerDayText->SetText(Numbers::ToText(rightAnswers) + ' ' + Session::GetLanguageString("ContentForDay") +
                                 ' ' + Numbers::ToText(allAnswers));
    panel.pieImage->SetFillAmount(0);
    // 8 of 10 fills the pie to 0.8, while a day without answers fills it whole.
    Tween::Property(panel.pieImage, "fillAmount", allAnswers > 0 ? rightAnswers / allAnswers : 1, PieTime);
}

void UIDisplayData::UpdateDayView() const
{
    UpdateView(NewDataStat::I()->RightAnswersInDay, NewDataStat::I()->AllAnswersInDay);
}

void UIDisplayData::UpdateDayView(const std::vector<Statistic>& stats) const
{
    // The same records as the day's list, which leaves out those of no readable date.
    const DayRow today = DayRows::DayTotals(stats, Time::Calendar().date());
    UpdateView(float(today.rightAnswers), float(today.allAnswers));
}
