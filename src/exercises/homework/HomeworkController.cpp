/*
 * Loads the homework that is due, decides what the two panels show, and turns a press of the start
 * button into a game or a return to the shelf. With the new API the cycle info is fetched first
 * and the list after it; the reply ends in the finished message, the first set or the no-homework
 * path. With the old API the session's homework type picks the manual or the automatic branch. The
 * requests are tied to `_loading`, and renewing it drops replies still on their way, so an old
 * answer can't overwrite a newer state.
 */
#include "exercises/homework/HomeworkController.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "exercises/shelf/GameSelection.h"
#include "net/api/HomeworkApi.h"
#include "net/testing/HomeworkApiTest.h"
#include "net/testing/TestHelper.h"

#include <span>

namespace {

constexpr float NoTutorialTime = 5;
constexpr int TestListLength = 4;

} // namespace

void HomeworkController::Init(bool init)
{
    // Starting a set turns the button off, so it is turned on again before any early return.
    EnableSubmitButton();
    const Session& session = *Session::I();
    if (session.IsGraduate())
        return;

    if (Session::IsNewApi) {
        if (init && !session.IsTeacher())
            UpdateNewHomework();
    } else if (session.HomeworkType == HomeworkType::Manual) {
        InitManual(init);
    } else if (session.HomeworkType == HomeworkType::Auto) {
        InitAuto(init);
    }
}

void HomeworkController::UpdateNewHomework()
{
    _loading.Renew();
    // The cycle info has to be stored before the list arrives, because the header reads it for its
    // day count. An empty cycle reply still leads to the request for the list.
    const auto onCycle = [this](std::optional<CycleInfo> cycle) {
        _currentCyclesInfo = cycle;
        HomeworkApi::Get({_loading, std::bind_front(&HomeworkController::OnHomeworkLoaded, this)});
    };
    HomeworkApi::GetCycleInfo({_loading, onCycle});
}

void HomeworkController::OnHomeworkLoaded(std::optional<std::vector<Homework>> list)
{
    if (TestHelper::IsTestMode() && TestHelper::isFromTestRunner && !Session::I()->IsGuest()) {
        HomeworkApiTest::InitTest();
        // In a test run the server's answer is replaced by four copies of `currentHomework`.
        list.emplace(TestListLength, *HomeworkApi::currentHomework);
    }
    if (std::exchange(HomeworkApi::noTutorial, false))
        Session::ShowMessage("NoTutorial", NoTutorialTime);

    // Emptied before the flags are checked, so that on a finished day `OnSubmit` finds no sets and
    // quits the homework.
    homeworks.clear();
    if (HomeworkApi::CompletedAllHomework || HomeworkApi::CompleteDay) {
        ShowDayDone();
        return;
    }

    autoHomeworkPanel->HideFinished();
    doneLoading = true;
    // A missing reply is treated like an empty list.
    homeworks = list.value_or(std::vector<Homework>());
    homeworks.empty() ? ShowNoHomework() : ShowFirstHomework();
}

void HomeworkController::ShowDayDone()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoHomeworkPanel();
    manualHomeworkPanel->Clear();
    autoHomeworkPanel->ShowFinished(HomeworkApi::CompletedAllHomework);
    autoHomeworkPanel->cyclesTxt->SetText({});
    // Cleared only after `ShowFinished` has read its flag; left set, they would make the next load
    // end here too.
    HomeworkApi::CompletedAllHomework = HomeworkApi::CompleteDay = false;
    ShowPanels(true, true);
}

void HomeworkController::ShowFirstHomework()
{
    // A stable sort keeps sets of equal order as they came. The list must not be empty here.
    std::ranges::stable_sort(homeworks, {}, &Homework::order);
    const Homework& first = homeworks.front();
    HomeworkApi::currentHomework = first;
    HomeworkApi::AllHomeworkPlaytime = 0;
    // Sums the other sets of the first one's date: with 5 for the first, then 10 and 3 on the same
    // date and 7 on another, the result is 13.
    for (const Homework& other : std::span(homeworks).subspan(1)) {
        if (other.GetDateString() == first.GetDateString())
            HomeworkApi::AllHomeworkPlaytime += other.playtime;
    }

    Session::I()->HomeworkType = HomeworkType::Manual;
    Session::I()->SetHomeworkSet(true);
    SceneCamera::FlyTo(SceneCameraPlace::GameSelection);
    ShowPanels(true, true);
    manualHomeworkPanel->UpdateNewHomework(first);
}

void HomeworkController::ShowNoHomework()
{
    // Only a pupil who has asked is told; anybody else goes straight to the games.
    if (std::exchange(GameSelection::PressHomeworkButton, false))
        manualHomeworkPanel->UpdateNewHomework({});
    else
        QuitHomework();
    Session::I()->SetHomeworkSet(false);
    Session::I()->HomeworkType = HomeworkType::None;
}

void HomeworkController::ShowPanels(bool manual, bool automatic) const
{
    manualHomeworkPanel->SetActive(manual);
    autoHomeworkPanel->SetActive(automatic);
}

void HomeworkController::OnSubmit()
{
    const Session& session = *Session::I();
    if (Session::IsNewApi && homeworks.empty()) {
        QuitHomework();
        return;
    }
    if (!doneLoading && !session.IsHomeworkSet())
        return;

    if (Session::IsOldApi() && autoHomeworkPanel->ShowsCycleDone())
        autoHomeworkPanel->OnCancel(); // Leaves the homework for the day's statistics.
    else if (session.HomeworkType == HomeworkType::Manual)
        Session::IsNewApi ? StartSchoolRoom() : OnManualSubmit();
    else if (session.HomeworkType == HomeworkType::Auto)
        OnAutoSubmit();
}

void HomeworkController::StartSchoolRoom()
{
    IPanelSwitcher::GetPanel(PanelId::GameType).SetActive(false);
    ISchoolRoom::mode = Mode::Homework;
    NewRoomController::I()->Init();
    // Keeps a second press from starting the set again; `Init` turns the button back on.
    submitButton->SetInteractable(false);
}

void HomeworkController::QuitHomework()
{
    // Comes first, so that a late reply can't bring the homework panels back after the pupil has
    // left.
    _loading.Renew();
    Session::I()->ClearAutoHomework();
    Session::I()->ClearHomeworkIds();
    ResetHomework();
    GoStandardGames();
}

void HomeworkController::GoStandardGames()
{
    if (auto* shelf = GameSelection::I())
        shelf->GoStandardGames();
}
