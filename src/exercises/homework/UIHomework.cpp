/*
 * Writes the header and the set panel for homework with a date, from either server's record. Each
 * update saves its record and notes the kind in `isNew`, so that a change of language redraws from
 * the right copy. An empty record shows the no-homework text.
 */
#include "exercises/homework/UIHomework.h"

#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "exercises/homework/HomeworkController.h"
#include "foundation/language/Lang.h"

void UIHomework::OnEnable()
{
    Session::OnLanguageChange.Subscribe(this, &UIHomework::UpdateLanguage);
}

void UIHomework::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
}

void UIHomework::Init()
{
    cancelButton->SetActive(false);
    gamePanel->SetEmpty();
}

void UIHomework::Clear()
{
    // The saved records are kept, but with the strip hidden `UpdateLanguage` returns before it can
    // draw them again.
    ShowStrip(false);
    gamePanel->SetEmpty();
}

void UIHomework::ShowNoHomework()
{
    gamePanel->SetEmpty();
    headerText->SetText(Lang::Text("no_homework"));
}

void UIHomework::UpdateHomework(std::optional<ManualHomeworkResponse> homework)
{
    isNew = false;
    // The parameter is a copy, so a redraw may pass in the saved record itself and still move into
    // it.
    savedHomework = std::move(homework);
    ShowStrip(true);
    if (!savedHomework) {
        ShowNoHomework();
        return;
    }

    headerText->SetText(Lang::Text("homework_for") + ' ' + savedHomework->date);
    OldSetFacts facts = OldSetFacts::Of(*savedHomework, savedHomework->gameType);
    // The number of tasks exists only in manual sets, so `Of` leaves it out.
    facts.tasks = savedHomework->game_count;
    gamePanel->SetNextHomework(facts);
    cancelButton->SetActive(true);
}

void UIHomework::UpdateNewHomework(std::optional<Homework> homework)
{
    isNew = true;
    savedNewHomework = std::move(homework);
    ShowStrip(true);
    if (!savedNewHomework) {
        ShowNoHomework();
        return;
    }

    const auto cycle = HomeworkController::I() ? HomeworkController::I()->GetCurrentCycles() : std::nullopt;
    // With 2 of 5 days done this gives " (2/5)"; without cycle info the header ends at the date.
    const QString days = cycle ? QString(" (%1/%2)").arg(cycle->days_done).arg(cycle->days_all) : QString();
    headerText->SetText(Lang::Text("homework_for") + ' ' + savedNewHomework->GetDateString() + days);
    gamePanel->SetNextHomework(*savedNewHomework);
}

void UIHomework::UpdateLanguage()
{
    // A panel that was never filled has nothing to say, not even that there is no homework.
    if (!SceneObject(headerText).Parent().IsActive())
        return;
    isNew ? UpdateNewHomework(savedNewHomework) : UpdateHomework(savedHomework);
}

void UIHomework::OnCancel()
{
    // The button is still in view while the camera turns to a set that has begun.
    if (ISchoolRoom::mode == Mode::Homework)
        return;

    Session& session = *Session::I();
    HomeworkController& controller = *HomeworkController::I();
    // Homework that is already due can't be left for the games, only by signing out; a set for a
    // later date can.
    if (session.IsHomeworkSet() && session.HomeworkType == HomeworkType::Manual && controller.IsMandatory())
        session.LogOut();
    else
        controller.QuitHomework();
}
