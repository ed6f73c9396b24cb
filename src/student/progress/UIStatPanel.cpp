/*
 * Gathers the pupil's answers into _history and shows them as a list of days, a pie and a summary
 * of today. Init clears everything and starts one of two loads: five tables whose replies may come
 * in any order, or a routine that awaits three replies in turn. Both end in UpdateView, which sets
 * the totals, passes today's to NewDataStat and adds the rows. UsesTables chooses the load and
 * later also what a clicked day and the summary are drawn from, so the answers must be read
 * through the same branch that loaded them.
 */
#include "student/progress/UIStatPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/helpers/TransformEx.h"
#include "engine/tween/Tween.h"
#include "exercises/counters/NewDataStat.h"
#include "foundation/log/DebugEx.h"
#include "net/api/UserApi.h"
#include "student/progress/StatRows.h"
#include "student/progress/UIDisplayData.h"

namespace {

constexpr std::array TableKinds{GameType::PlusMinus, GameType::Plus, GameType::Minus, GameType::Multiply,
                                GameType::GuessNumber};
constexpr float ZoomTime = 0.2f;
constexpr double ZoomedOut = 0.8;

using Statistics = std::optional<std::vector<Statistic>>;

} // namespace

void UIStatPanel::Init()
{
    // A language change runs Init again, so the old subscription goes first; otherwise they would
    // pile up with each opening.
    Session::OnLanguageChange.Unsubscribe(this);
    Session::OnLanguageChange.Subscribe(this, &UIStatPanel::Init);
    ShowOnly(userView);
    UpdateHeader();
    ClearList();

    // Late replies of the previous opening must not land in the history cleared below. The
    // routine's requests are not bound to _opening, so it is stopped separately.
    _opening.Renew();
    _request.Stop();
    _history = {};
    _answeredTables.clear();
    _homeworkStats.clear();
    _simulatorStats.clear();
    if (UsesTables())
        RequestStatistics();
    else
        _request = StartRoutine(RequestNewStat());
}

void UIStatPanel::ZoomIn()
{
    // The tween starts from the current scale, so the sheet is shrunk first. OutBack carries it a
    // little past 1 before it settles.
    sheet.Item()->setScale(ZoomedOut);
    Tween::Property(sheet.Get(), "scale", 1, ZoomTime).Ease(QEasingCurve::OutBack);
}

void UIStatPanel::ZoomOut()
{
    // The panel is switched off at the end of the tween, or the shrinking would not be seen.
    Tween::Property(sheet.Get(), "scale", ZoomedOut, ZoomTime).OnComplete({this, [this] { SetActive(false); }});
}

void UIStatPanel::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
    _opening.Renew();
    Tween::KillAll(sheet.Get());
    // ZoomOut ends at 0.8, and a panel disabled halfway stops anywhere. The full size is restored,
    // after the tweens are killed, for openings that do not zoom in.
    sheet.SetLocalScale({1, 1, 1});
}

bool UIStatPanel::UsesTables()
{
    return Session::IsOldApi() || Session::I()->IsGuest() || Session::IsLessonActive();
}

void UIStatPanel::RequestStatistics()
{
    for (const GameType kind : TableKinds) {
        const auto process = [this, kind](const std::optional<StatResponse>& table) {
            CallbackProcess(kind, table);
            // Nothing is drawn until all five kinds have answered, so the rows are built from the
            // whole history.
            if (_answeredTables.size() == TableKinds.size())
                UpdateView();
        };
        Session::I()->RequestStatistics(kind, {_opening, process});
    }
}

void UIStatPanel::CallbackProcess(GameType gameType, const std::optional<StatResponse>& table)
{
    // Guess-number games count as local even when the other tables come from the old server.
    const bool fromServer = gameType != GameType::GuessNumber && Session::IsOldApi() && !Session::I()->IsGuest();
    // The insert comes first in the condition, so a failed or empty reply still counts as
    // answered; otherwise the list would wait for it forever. A second reply for the same kind is
    // not added again.
    if (_answeredTables.insert(gameType).second && table && table->data)
        _history.AddTable(gameType, *table->data,
                          fromServer ? AnswerHistory::Source::OldServer : AnswerHistory::Source::Local);
}

Routine UIStatPanel::RequestNewStat()
{
    const auto guesses = co_await Await<std::optional<StatResponse>>(
        [](const auto& done) { Session::I()->RequestStatistics(GameType::GuessNumber, done); });
    // This is the one request that fills the history before DisplayStat, which relies on that to
    // tell the guesses apart.
    CallbackProcess(GameType::GuessNumber, guesses);

    const Statistics homework = co_await Await<Statistics>(&UserApi::GetStat);
    const Statistics freePlay = co_await Await<Statistics>(&UserApi::GetSimulatorStat);
    _homeworkStats = homework.value_or(std::vector<Statistic>());
    _simulatorStats = freePlay.value_or(std::vector<Statistic>());
    DisplayStat();
}

void UIStatPanel::DisplayStat()
{
    // So far the history holds only the guess-number games, which the daily panel gets as free play.
    std::vector<Statistic> guesses;
    // Must run before AddStatistic below, after which the history no longer holds guesses alone.
    for (const auto& [day, items] : _history.byDates) {
        // FromStatistics is asked for one width, so each record gets its item's capacity as the
        // width.
        for (const StatItem& item : items)
            guesses.emplace_back(item).width = int(item.capacity);
    }

    for (Statistic& statistic : _simulatorStats) {
        // Marked in the stored list itself, because OnDateClick later hands that list on.
        statistic.isSimulator = true;
        _history.AddStatistic(statistic);
    }
    for (const Statistic& statistic : _homeworkStats)
        _history.AddStatistic(statistic);
    // Joined after the loop above, since the guesses are in the history already and would be
    // counted twice.
    _simulatorStats.insert(_simulatorStats.end(), guesses.begin(), guesses.end());
    UpdateView();
}

void UIStatPanel::UpdateView()
{
    const AnswerHistory::Totals totals = _history.TotalsOf();
    SetCorrectAnswers(totals.correct);
    SetIncorrectAnswers(totals.incorrect);
    SetEmpty(_history.byDates.empty());
    DebugEx::Log(QString("За всё время: %1").arg(totals.correct));
    PassTodayToCounters();

    _history.SortNewestFirst();
    // Rows are added to what is there, so this relies on ClearList having emptied the content.
    for (const auto& [day, byType] : _history.byTypeAndDates) {
        UIStatDateItem* row = AddDateItem(day);
        for (const auto& [kind, counts] : byType)
            row->UpdateByType(kind, counts);
    }
    // The day view may have been opened before the replies came. It is redrawn after
    // PassTodayToCounters because in table mode it reads those counters.
    if (statForDay.IsActive())
        UpdateDayView();
}

void UIStatPanel::PassTodayToCounters() const
{
    const AnswerHistory::Totals today = _history.TotalsOf(Time::Calendar().date());
    NewDataStat::I()->SetAnswers(today.correct, today.incorrect);
}

UIStatDateItem* UIStatPanel::AddDateItem(QDate day)
{
    const SceneObject object = SceneObject::Instantiate(itemDateTemplate, content);
    // Each new row goes on top, so days added as 1, 2, 3 read 3, 2, 1.
    object.SetSiblingIndex(0);
    auto* row = object.GetComponent<UIStatDateItem>();
    row->Init(day);
    return row;
}

void UIStatPanel::AddSingleDateItem(const StatItem& item)
{
    const auto add = [&](int actions, bool isRight) {
        SceneObject::Instantiate(itemSingleDateTemplate, content)
            .GetComponent<UIStatSingleDateItem>()
            ->Init(item, actions, isRight);
    };
    // A guess-number item can give two rows: 3 right and 2 wrong make a right row of 3 and a wrong
    // row of 2. Other listed kinds give one row with the sum, and kinds outside TableKinds give
    // none.
    if (item.gameType == GameType::GuessNumber) {
        if (item.correctAnswers > 0)
            add(item.correctAnswers, true);
        if (item.incorrectAnswers > 0)
            add(item.incorrectAnswers, false);
    } else if (std::ranges::count(TableKinds, item.gameType)) {
        add(item.correctAnswers + item.incorrectAnswers, item.isCorrect);
    }
}

void UIStatPanel::UpdateHeader()
{
    // Setting the same key again brings back the translated title in place of a date written by
    // OnDateClick.
    headerText->SetKey(headerText->Key());
}

void UIStatPanel::ClearList()
{
    pieChart->ResetChart();
    TransformEx::DestroyAllChildren(content);
    SetCorrectAnswers(0);
    SetIncorrectAnswers(0);
    // False while loading, so that an unfinished load does not pass for an empty history.
    SetEmpty(false);
    Q_EMIT listCleared();
}

void UIStatPanel::ShowOnly(const SceneObject& view)
{
    for (const SceneObject& each : {userView, pieView, statForDay})
        each.SetActive(each == view);
    pieChartButton.SetActive(view == userView);
}

void UIStatPanel::OnDateClick(QDate day)
{
    headerText->SetText("< " + day.toString(Qt::ISODate));
    auto* panels = Singleton<IPanelSwitcher>::I();
    // Table mode hands over the clicked day's items alone. Otherwise both full lists go, and the
    // daily panel picks out the day.
    if (UsesTables())
        panels->GoKelintaNewStatPanel(true, Mode::Default, _history.byDates[day]);
    else
        panels->GoKelintaNewStatPanel(true, day, _simulatorStats, _homeworkStats);
    PassTodayToCounters();
}

void UIStatPanel::OnPieChart()
{
    const float all = float(CorrectAnswers()) + float(IncorrectAnswers());
    // Without answers the list stays open, and the division by zero below is avoided. 30 right and
    // 10 wrong give parts of 0.75 and 0.25.
    if (all == 0)
        return;
    ShowOnly(pieView);
    pieChart->ResetChart();
    pieChart->AddPart(float(CorrectAnswers()) / all, Qt::green);
    pieChart->AddPart(float(IncorrectAnswers()) / all, Qt::red);
}

void UIStatPanel::OnStatForDay()
{
    ShowOnly(statForDay);
    UpdateDayView();
}

void UIStatPanel::UpdateDayView()
{
    // The drawing is done by the daily panel's component, but onto this panel's header and pie.
    const auto* display = IPanelSwitcher::Find<UIDisplayData>(PanelId::KelintaNewStat);
    if (UsesTables())
        display->UpdateDayView();
    else
        display->UpdateDayView(Session::I()->IsGraduate() ? _simulatorStats : _homeworkStats);
}

void UIStatPanel::OnClose()
{
    Session::OnLanguageChange.Unsubscribe(this);
    Singleton<IPanelSwitcher>::I()->GoKelintaStatPanel(false);
    // The callback is taken out before it is called, so it runs once and one set during the call
    // is kept.
    std::exchange(onCloseCallback, {})();
}
