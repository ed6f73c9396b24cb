/*
 * Adds a guest under the typed name to the group given to Init, then refreshes the lesson's class
 * list. Init must come before AddGuest, which dereferences the group.
 */
#include "teacher/groups/AddGuestWind.h"

#include "foundation/store/QuorApp.h"
#include "net/testing/TestHelper.h"
#include "teacher/lesson/PreGamePanel.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void AddGuestWind::OnShowed()
{
    Window::OnShowed();
    nameInputField->SetText(TestHelper::IsTestMode() ? "Alex" : "");
}

void AddGuestWind::AddGuest()
{
    QuorApp::AddGuest(*group, nameInputField->Text());
    QuorUIManager::I()->GetPanel<PreGamePanel>()->UpdateView();
    Close();
}

} // namespace Quillon
