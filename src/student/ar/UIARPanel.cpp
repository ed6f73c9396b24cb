/*
 * Tells whether AR is offered, and opens it through the session.
 */
#include "student/ar/UIARPanel.h"

#include "app/session/Session.h"

bool UIARPanel::IsOffered()
{
    return Session::IS_VANDELIX_AR();
}

void UIARPanel::LoadAR()
{
    Session::I()->LoadAR();
}
