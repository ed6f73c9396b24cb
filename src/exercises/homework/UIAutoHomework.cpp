/*
 * Shows the automatic homework as a line of cycles, a panel for the next set and a finished
 * message. The last cycles and the last set are remembered, so that a change of language can word
 * them again without a request. The finished message is also state: `ShowsCycleDone` reads its
 * visibility and key, and the controller's start button acts on the answer.
 */
#include "exercises/homework/UIAutoHomework.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "exercises/homework/HomeworkController.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "net/topics/KelintaTexts.h"

namespace {

/// The language key, and also what the old server answers.
const QString DayLimit = "cycles_done_this_day";

} // namespace

void UIAutoHomework::OnEnable()
{
    Session::OnLanguageChange.Subscribe(this, &UIAutoHomework::UpdateLanguage);
}

void UIAutoHomework::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
}

void UIAutoHomework::Init(bool isAutoHomeworkMap)
{
    ContinueHomework();
    // With a map on its way the line stays hidden until `AutoHomeworkMapLoaded` shows it;
    // otherwise it is shown blank.
    ShowCycles(!isAutoHomeworkMap);
    if (!isAutoHomeworkMap)
        cyclesTxt->SetText({});
    // Stays hidden until `AutoHomeworkLoaded` has a set to cancel.
    cancelButton->SetActive(false);
}

void UIAutoHomework::ContinueHomework()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoTimerPanel(false);
    setPanel->SetEmpty();
    HideFinished();
}

void UIAutoHomework::FinishHomework()
{
    // Has to come first, since it hides the finished message and the button that are shown next.
    ContinueHomework();
    ShowFinished(false);
    anotherButton.SetActive(true);
    DebugEx::Log("FinishHomework: \n" + Platform::CallStack());
    // Moves the line on to the next count from the remembered one, without waiting for a reply.
    AutoHomeworkMapLoaded(savedCycles.isHomework, KelintaUtility::GetNextCyclesDone(savedCycles.done));
}

void UIAutoHomework::AutoHomeworkMapLoaded(bool isHomework, const QString& cyclesDone,
                                           const std::optional<AutoHWMapAltResponse>& altResponse)
{
    savedCycles = {isHomework, cyclesDone};
    if (altResponse && altResponse->response == DayLimit) {
        // The day's limit overrides both arguments: the flag becomes true so that the line gives
        // the count from this reply instead of saying that there is no homework.
        savedCycles = {true, altResponse->cycles_done};
        ShowFinished(true);
    }
    ShowCycles(true);
    WriteCycles();
}

void UIAutoHomework::WriteCycles()
{
    cyclesTxt->SetText(savedCycles.isHomework ? Lang::Text("cycles_done") + ": " + savedCycles.done
                                              : Lang::Text("no_homework"));
}

void UIAutoHomework::AutoHomeworkLoaded(const AutoHomeworkResponse& homework)
{
    OldSetFacts facts = OldSetFacts::Of(homework, GameType(homework.game_type));
    // `Of` fills only what both kinds of set share, so the level is added here.
    facts.gameLevel = homework.game_level;
    savedHomework = homework;
    setPanel->SetNextHomework(facts);
    cancelButton->SetActive(true);
}

std::optional<IAutoHomeworkMemory::Set> UIAutoHomework::SavedAutoHomework() const
{
    if (!savedHomework)
        return {};
    return Set{GameType(savedHomework->game_type), savedHomework->digits};
}

void UIAutoHomework::UpdateLanguage()
{
    // Only what is on show is worded again; the finished message follows its key.
    if (!cyclesTxt->Text().isEmpty())
        WriteCycles();
    // While the message is up the panel has been emptied, and loading the set again would bring it
    // back beside the message.
    if (savedHomework && !finishedMessage->IsActive())
        AutoHomeworkLoaded(*savedHomework);
}

void UIAutoHomework::ShowFinished(bool isLimit)
{
    finishedMessage->SetKey(isLimit ? DayLimit : "auto_homework_done");
    finishedMessage->SetActive(true);
}

void UIAutoHomework::HideFinished()
{
    finishedMessage->SetActive(false);
    anotherButton.SetActive(false);
}

bool UIAutoHomework::ShowsCycleDone() const
{
    return finishedMessage->IsActive() && finishedMessage->Key() != DayLimit;
}

void UIAutoHomework::OnCyecleCompleteSubmit()
{
    HomeworkController::I()->AskForAnotherCycle();
    ShowCycles(true);
    HideFinished();
}

void UIAutoHomework::OnCancel()
{
    HomeworkController::I()->QuitHomework();
    if (auto* panels = Singleton<IPanelSwitcher>::I(); panels && finishedMessage->IsActive() && Session::IsOldApi())
        panels->GoKelintaNewStatPanel(true, Mode::Homework, {});
    // Comes last, because the condition above still needs to see whether the message is up.
    HideFinished();
}
