/*
 * Leaving goes one step at a time: an open bank is only closed, and it takes another call to sign
 * out or, in the school app, to load the school.
 */
#include "exercises/shelf/UIGameTypePanel.h"

#include "app/roles/ISchoolRoom.h"
#include "app/session/Session.h"
#include "exercises/shelf/GameSelection.h"

void UIGameTypePanel::Leave()
{
    if (auto* bank = Singleton<IBankScreen>::I(); bank && bank->HideIfActive())
        return;
    if (!Session::IS_SCHOOL_APP()) {
        GameSelection::SignOut();
        return;
    }
    Session::I()->LoadSchool(Mode::Default);
    if (auto* lessons = Singleton<ILessonHome>::I())
        lessons->ShowWholePanel();
}
