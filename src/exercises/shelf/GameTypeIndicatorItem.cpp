/*
 * A click on the chosen game's prop either ends homework mode or returns the shelf to its standard
 * games, then resets the indicator and deactivates the prop.
 */
#include "exercises/shelf/GameTypeIndicatorItem.h"

#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "exercises/shelf/GameSelection.h"
#include "exercises/shelf/GameTypeIndicator.h"

void GameTypeIndicatorItem::Clicked(const PressedObjects& components)
{
    if (!IsMeant(components))
        return;
    if (auto* area = Singleton<IGameArea>::I())
        area->SetOneString(false);

    Session* session = Session::I();
    auto* schoolRoom = Singleton<ISchoolRoom>::I();
    // Homework ends here only if there is a school room to exit; otherwise its flag stays set and
    // the shelf takes the click.
    if (session && session->IsHomeworkSet() && schoolRoom) {
        session->SetHomeworkSet(false);
        schoolRoom->OnExit(true);
    } else if (auto* shelf = GameSelection::I()) {
        shelf->GoStandardGames();
    }

    if (const auto* indicator = GameTypeIndicator::I())
        indicator->ResetIndicator();
    SetActive(false);
}
