#include "student/shell/UIUserTypePanel.h"

#include "app/services/SocialManager.h"
#include "app/session/Session.h"
#include "student/shell/UIPrimeController.h"

void UIUserTypePanel::OnUser()
{
    UIPrimeController::I()->GoAuthorizationPanel();
}

void UIUserTypePanel::OnGuest()
{
    Session::I()->InitLoadingGamingScene(std::nullopt);
}

void UIUserTypePanel::OnQuitButton()
{
    UIPrimeController::I()->QuitApp();
}

void UIUserTypePanel::OnFBLogin()
{
    SocialManager::I()->FBLogin();
}
