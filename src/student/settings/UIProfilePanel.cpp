/*
 * Shows the user's name, or a translatable one for a guest, and decides at each enabling whether
 * the device button is offered.
 */
#include "student/settings/UIProfilePanel.h"

#include "app/session/Session.h"
#include "net/testing/TestHelper.h"

void UIProfilePanel::SetUserName(const QString& name)
{
    const bool isGuest = Session::I()->IsGuest();
    userName->SetKey(isGuest ? "guest_name" : "");
    if (!isGuest)
        userName->SetText(name);
    ekButton->SetUserName(name);
}

void UIProfilePanel::OnEnable()
{
    SetHasDeviceButton(Session::I()->IsStudent() || TestHelper::ShowEKButtonForGuest());
}
