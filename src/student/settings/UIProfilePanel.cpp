#include "student/settings/UIProfilePanel.h"

#include "app/session/Session.h"
#include "net/testing/TestHelper.h"

void UIProfilePanel::SetUserName(const QString& name)
{
    userName->SetText(name);
    ekButton->SetUserName(name);
}

void UIProfilePanel::OnEnable()
{
    SetHasDeviceButton(Session::I()->IsStudent() || TestHelper::ShowEKButtonForGuest());
}
