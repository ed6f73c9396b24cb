/*
 * Shows one day's answers for a chosen game and width, from one of three sources: local counters,
 * StatItem records or Statistic records. Each Init replaces the records kept from the opening
 * before and draws. The toggles then change the active game or width and draw again from the same
 * records. UpdateView picks the source, asking ShowsCounters first and then whether _byDates is
 * empty.
 */
#include "student/progress/UINewStatPanel.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "exercises/counters/NewDataStat.h"
#include "net/api/HomeworkApi.h"
#include "net/api/UserApi.h"
#include "student/progress/UIStatPanel.h"

void UINewStatPanel::OnEnable()
{
    // The rows carry the unit of speed in the language of the moment they were drawn.
    Session::OnLanguageChange.Subscribe(this, &UINewStatPanel::UpdateView);
}

void UINewStatPanel::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
}

void UINewStatPanel::Init(Mode openedFor, const std::vector<StatItem>& byDates)
{
    // Drops the reply to an earlier opening's GetStat, which would otherwise overwrite this
    // opening's records.
    _opening.Renew();
    mode = openedFor;
    _byDates = byDates;
    _statistics.clear();
    // The items are taken to be of one day, so the first one's date stands for them all; without
    // items it is today.
    _selectedDateTime = byDates.empty() ? Time::Calendar().date() : byDates.front().dateTime.date();
    SetDay(_selectedDateTime.toString(Qt::ISODate));

    if (ShowsCounters())
        ShowOldHomework();
    else if (mode == Mode::Homework)
        ShowNewHomework();
    UpdateView();
}

void UINewStatPanel::Init(Mode openedFor, QDate selected, const std::vector<Statistic>& simulatorStat,
                          const std::vector<Statistic>& homeworkStat)
{
    _opening.Renew();
    mode = openedFor;
    _byDates.clear();
    _statistics = simulatorStat;
    // One joined list is enough, since FromStatistics makes separate rows for homework and free
    // play.
    _statistics.insert(_statistics.end(), homeworkStat.begin(), homeworkStat.end());
    _selectedDateTime = selected;
    SetDay(selected.toString(Qt::ISODate));
    UpdateView();
}

bool UINewStatPanel::ShowsCounters() const
{
    return Session::IsOldApi() && mode != Mode::Default;
}

void UINewStatPanel::ShowOldHomework()
{
    const auto* memory = Singleton<IAutoHomeworkMemory>::I();
    const auto saved = memory ? memory->SavedAutoHomework() : std::nullopt;
    if (saved)
        SetDigitsToggleOn(saved->digits);
    // Without a saved homework the width stays as it was and the game falls back to Dad.
    SetTypeToggleOn(saved ? saved->gameType : GameType::Dad);
}

void UINewStatPanel::ShowNewHomework()
{
    if (const auto& homework = HomeworkApi::currentHomework) {
        SetTypeToggleOn(homework->HomeworkType());
        SetDigitsToggleOn(homework->Width());
    }
    // Init draws once before this reply, from an empty list, and the reply draws again. A failed
    // reply counts as no records.
    UserApi::GetStat({_opening, [this](const std::optional<std::vector<Statistic>>& statistics) {
                          _statistics = statistics.value_or(std::vector<Statistic>());
                          UpdateView();
                      }});
}

void UINewStatPanel::SetTypeToggleOn(GameType type)
{
    // Both sides go through the same mapping, so types that share an old name match the same
    // toggle.
    const GameType wanted = KelintaGameSettings::GetOldHomeworkType(type);
    for (const GameModeToggle* each : Object().GetComponentsInChildren<GameModeToggle>()) {
        if (KelintaGameSettings::GetOldHomeworkType(GameType(each->gameType)) == wanted)
            each->toggle()->SetOn(true);
    }
}

void UINewStatPanel::SetDigitsToggleOn(int width)
{
    // Width 1 is the toggle at index 0. A width outside the list, such as 0, changes nothing.
    if (width >= 1 && width <= std::ssize(digitsToggles))
        digitsToggles[width - 1]->SetOn(true);
}

void UINewStatPanel::PressedTypeGameToggle(int gameType)
{
    _activeHomeworkType = GameType(gameType);
    UpdateView();
}

void UINewStatPanel::PressedDigitToggle(int digits)
{
    _activeDigits = digits;
    UpdateView();
}

void UINewStatPanel::UpdateView()
{
    // The counters and FromItems take the old naming; FromStatistics below gets the unmapped type.
    const GameType activeType = KelintaGameSettings::GetOldHomeworkType(_activeHomeworkType);
    if (ShowsCounters()) {
        NewDataStat::I()->GameType = int(activeType);
        NewDataStat::I()->Digits = _activeDigits;
        // This call clears the columns itself, so ClearUI is needed just on the other path.
        _uIDisplayData->UpdateView();
        return;
    }
    _uIDisplayData->ClearUI();
    const std::vector<DayRow> rows =
        _byDates.empty() ? DayRows::FromStatistics(_statistics, _activeHomeworkType, _activeDigits, _selectedDateTime)
                         : DayRows::FromItems(_byDates, activeType, _activeDigits);
    for (const DayRow& row : rows)
        _uIDisplayData->AddItem(row);
}

void UINewStatPanel::Close()
{
    SetActive(false);
    // The statistics list comes back into view here, and OnDateClick had written a date over its
    // header.
    if (mode != Mode::Homework)
        UIStatPanel::I()->UpdateHeader();
    else if (auto* room = Singleton<ISchoolRoom>::I(); room && Session::IsNewApi)
        room->OnExit(false);
}
