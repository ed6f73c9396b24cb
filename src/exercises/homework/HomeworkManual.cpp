/*
 * Runs the old server's manual homework: asks for one set per game, waits for all the replies,
 * keeps the sets of the earliest date and plays them in turn. `loadingCounter` counts replies and
 * `currentHomework` is the index of the set on show. Once the index passes the end, the panel says
 * that there is no homework and the start button leads to the standard games.
 */
#include "exercises/homework/HomeworkController.h"

#include "abacus/character/TableManager.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "exercises/shelf/GameSelection.h"

namespace {

/// The sets are asked for, and played, in this order.
constexpr std::array ManualGames{GameType::Multiply, GameType::PlusMinus, GameType::Plus, GameType::Minus};

/// A set without a readable date counts as set for today.
QDateTime DateOf(const ManualHomeworkResponse& set)
{
    // The settings object is filled only to use its reading of the date.
    KelintaGameSettings dated;
    dated.date = set.date;
    // The start of the day, unlike the current moment, is the same for all undated sets, so they
    // stay together when one date is kept, and it already counts as due.
    return dated.GetDate().value_or(Time::Calendar().date().startOfDay());
}

} // namespace

void HomeworkController::InitManual(bool init)
{
    // While a load runs this is false, which makes `OnManualSubmit` ignore the button.
    doneLoading = !init;
    ShowPanels(true, false);
    if (!init) {
        ShowManualSet();
        return;
    }

    // Must precede the reset: a late reply from an earlier load would add its set and be counted
    // among the new ones.
    _loading.Renew();
    old_homeworks.clear();
    loadingCounter = currentHomework = 0;
    GameHelper::ShowLoading(true);
    if (Session::IsNewApi) {
        manualHomeworkPanel->Init();
        UpdateNewHomework();
        return;
    }

    if (auto* table = TableManager::I())
        table->Clear();
    const Api::Reply<ManualHomeworkResponse> loaded(_loading,
                                                    std::bind_front(&HomeworkController::ManualHomeworkLoaded, this));
    for (const GameType type : ManualGames)
        Session::I()->RequestManualHomework(loaded, type);
}

void HomeworkController::ManualHomeworkLoaded(const std::optional<ManualHomeworkResponse>& set)
{
    if (set && set->blocked == 1) {
        // Drops the replies of the other games, so that they can't go on filling the panel after
        // the sign-out.
        _loading.Renew();
        Session::I()->LogOut();
        return;
    }
    if (set)
        old_homeworks.push_back(*set);
    // An empty reply counts too, or the loading would never end for a pupil who lacks a set for
    // one game.
    ++loadingCounter;
    CheckManualHomeworkLoad();
}

void HomeworkController::CheckManualHomeworkLoad()
{
    GameHelper::ShowLoading(loadingCounter < ManualGames.size());
    if (loadingCounter < ManualGames.size())
        return;

    doneLoading = true;
    IsCurrentHomeworkMandatory = false;
    if (!old_homeworks.empty()) {
        const QDateTime earliest = DateOf(std::ranges::min(old_homeworks, {}, DateOf));
        // With sets for 3 May, 1 May and 1 May, the two of 1 May remain.
        std::erase_if(old_homeworks, [&](const auto& set) { return DateOf(set) != earliest; });
        // Replies may come in any order, so the position in `ManualGames` is the sort key:
        // `Multiply` goes before `Plus`.
        std::ranges::sort(old_homeworks, {},
                          [](const auto& set) { return std::ranges::find(ManualGames, set.gameType); });
        IsCurrentHomeworkMandatory = earliest <= Time::Calendar();
    }
    for (const ManualHomeworkResponse& set : old_homeworks)
        Session::I()->SetHomeworkId(set.gameType, set.id);
    Session::I()->SetHomeworkSet(!old_homeworks.empty());
    ShowManualSet();
}

void HomeworkController::ShowManualSet()
{
    const bool noHomework = currentHomework >= old_homeworks.size();
    manualHomeworkPanel->UpdateHomework(noHomework ? std::nullopt : std::optional(old_homeworks[currentHomework]));
}

void HomeworkController::OnManualSubmit()
{
    if (!doneLoading)
        return; // The card still shows the set that was just played.
    submitButton->SetInteractable(false);
    if (currentHomework < old_homeworks.size()) {
        StartGame(old_homeworks[currentHomework], false);
    } else {
        Session::I()->ClearHomeworkIds();
        GoStandardGames();
    }
}

void HomeworkController::ContinueManualHomework()
{
    // `am` counts the sets of this game that are due, the one just played included.
    if (currentHomework < old_homeworks.size() && old_homeworks[currentHomework].am >= 2) {
        GameHelper::ShowLoading(true);
        Session::I()->RequestManualHomework(
            {_loading, std::bind_front(&HomeworkController::NextManualHomeworkSet, this)},
            old_homeworks[currentHomework].gameType);
        return;
    }
    // After the last set, the server may have more.
    GameSelection::I()->GoHomework(++currentHomework >= old_homeworks.size());
}

void HomeworkController::NextManualHomeworkSet(const std::optional<ManualHomeworkResponse>& set)
{
    GameHelper::ShowLoading(false);
    if (!set) {
        GoStandardGames();
        return;
    }
    // The new set takes the place of the one just played, so the index and the sets after it stay
    // valid.
    old_homeworks[currentHomework] = *set;
    GameSelection::I()->GoHomework(false);
}
