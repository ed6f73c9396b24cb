/*
 * Sets the classroom up in one of two ways, depending on NO_LESSON, and passes later requests on
 * to the board, the desk label and the abacus. Without lessons the grandpa is placed at
 * teacherPlace and then greets; with them the profile panel and the exit button come on. Nothing
 * is set up without a Session.
 */
#include "abacus/classroom/RoomController.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/classroom/ClassroomRoles.h"
#include "app/bundles/AssetLoader.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/LessonRoles.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/world/Space.h"

namespace AR {

void RoomController::OnStart()
{
    if (!Session::I())
        return;
    if (Session::NO_LESSON())
        WelcomePupil();
    else
        ServeLessons();
}

void RoomController::WelcomePupil()
{
    const Action placed(this, [this] { StartRoutine(Greeting()); });
    Session::I()->assetLoader->InstantiateSchoolDed(Space::RootOf(teacherPlace), placed,
                                                    {teacherPlace.Position(), teacherPlace.Rotation()});
    SetAlloweNumbers(Session::MaxCapacity, Session::MaxCapacity);
}

Routine RoomController::Greeting()
{
    co_await EndOfFrame();
    // Hello itself plays even with animations switched off, so the setting is checked here.
    if (auto* teacher = KelintaAnimator::I(); teacher && Session::ShowAnimation())
        teacher->Hello();
}

void RoomController::ServeLessons()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->ShowProfilePanel(true);
    if (exitTapestryBtn) {
        exitTapestryBtn->SetActive(true);
        // The lesson scene is looked up at the click, so it need not exist when the button is set
        // up.
        exitTapestryBtn->onClick.Subscribe(this, [] {
            if (auto* lessonScene = Singleton<ILessonScene>::I())
                lessonScene->UnloadScene();
        });
    }
    SetDeskText({});
}

void RoomController::SetAlloweNumbers(int /*themeId*/, int capacity)
{
    if (ISchoolBoard* board = Board())
        board->SetAllowedNumbers(ISchoolBoard::availableNumbers, capacity);
}

void RoomController::SetDeskText(const QString& text)
{
    if (deskText)
        deskText->SetText(text);
}

void RoomController::ExitSchool()
{
    Session* session = Session::I();
    if (!session)
        return;
    // The school app logs out, while the others load "Kelinta" and then tell the session.
    if (Session::IS_SCHOOL_APP())
        session->LogOut();
    else
        GameHelper::SceneLoad("Kelinta", {session, [session] { session->OnMainSceneLoaded(false); }});
}

void RoomController::ExitExampleRoutine()
{
    abacusAnimator->Stop();
    if (ISchoolBoard* board = Board())
        board->Init();
}

ISchoolBoard* RoomController::Board() const
{
    // Null when the reference is empty or its component is no ISchoolBoard, so callers test the
    // result.
    return dynamic_cast<ISchoolBoard*>(schoolBoard.data());
}

} // namespace AR
