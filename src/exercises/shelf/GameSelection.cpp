/*
 * Switches the shelf between its row of game props and the homework, and decides which games a
 * user may play. Both ways run through ToggleStandard, which shows or hides the props, sets their
 * availability from the session and lays out the row with Sort. onHomework has to be set before
 * that, because CheckOlympicAccess reads it.
 */
#include "exercises/shelf/GameSelection.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"

namespace {

enum Position { PlusMinus = 0, Plus = 1, Minus = 2, Multiply = 3, Olympic = 5 };

constexpr int LastTopicBeforePlus = 11;
constexpr int LastTopicBeforeMultiply = 52;
/// A lower homework topic says nothing about the pupil's level.
constexpr int FirstTellingHomework = 3;

ShelfAccess AccessOf(const Session& session)
{
    // Filled by position, so the order must follow the fields of ShelfAccess; swapped flags would
    // still compile.
    return {session.IsTeacher(),          session.IsGraduate(),  session.IsGuest(),    Session::IsOldApi(),
            session.IsOlympicAvailable(), Session::MaxTopicId(), session.MaxHomeworkId};
}

} // namespace

bool ShelfAccess::Allows(int position) const
{
    // These roles get every game but the olympiad, which is left to graduates, and not on the old
    // API.
    if (isTeacher || isGraduate || isGuest)
        return position != Olympic || !(isTeacher || isGuest || isOldApi);

    switch (position) {
    case PlusMinus: return maxTopicId >= 0;
    case Plus:
    // Homework topic 5 with topic 40 compares 5 and stays closed. Homework topic 2 is too low to
    // count, so topic 12 is compared and opens the game.
    case Minus: return (maxHomeworkId < FirstTellingHomework ? maxTopicId : maxHomeworkId) > LastTopicBeforePlus;
    case Multiply: return maxTopicId > LastTopicBeforeMultiply;
    case Olympic: return isOlympicAvailable;
    default: return true;
    }
}

void GameSelection::GoStandardGames()
{
    onHomework = false;
    if (Session* session = Session::I())
        session->SetHomeworkSet(false);
    if (auto* homework = homeworkController.GetComponent<IShelfHomework>())
        homework->MakeInstance();
    homeworkController.SetActive(false);
    ToggleStandard(true);
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoGameTypePanel();
}

void GameSelection::GoHomework(bool init)
{
    onHomework = true;
    homeworkController.SetActive(true);
    ToggleStandard(false);
    auto* homework = homeworkController.GetComponent<IShelfHomework>();
    if (homework)
        homework->Init(init);

    if (!homework || (Session::I() && Session::I()->IsGraduate()))
        GoStandardGames();
    else if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoHomeworkPanel();
}

void GameSelection::ToggleStandard(bool toggle)
{
    const ShelfAccess access = Session::I() ? AccessOf(*Session::I()) : ShelfAccess{.isGuest = true};
    for (int position = 0; position < int(standardGames.size()); ++position) {
        if (GameSelectionItem* prop = standardGames[position]) {
            prop->SetActive(toggle);
            prop->SetAvailability(access.Allows(position));
        }
    }
    Sort();
}

void GameSelection::Sort()
{
    // Has to come before the filter, since it can show or hide a prop. Four props with an offset
    // of 1 then stand at x = -1.5, -0.5, 0.5 and 1.5.
    CheckOlympicAccess();
    auto row = standardGames;
    std::erase_if(row, [](const auto& prop) { return !prop || !prop->IsActive(); });
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->PlaceAt({0.5f - float(row.size()) * 0.5f + horizontalItemOffset * float(i), 0, zOffset});
}

void GameSelection::CheckOlympicAccess()
{
    const Session* session = Session::I();
    if (!session || standardGames.size() <= Olympic || !standardGames[Olympic])
        return;
    // A guest is shown the olympiad though Allows refuses it, so pressing it brings a message.
    const bool offered = !session->IsTeacher() && (Session::IsNewApi || session->IsGuest());
    standardGames[Olympic]->SetActive(offered && !onHomework);
}

void GameSelection::SignOut()
{
    if (Session* session = Session::I())
        session->LogOut();
}
