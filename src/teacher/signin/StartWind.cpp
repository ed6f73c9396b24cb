/*
 * Shows the application's version on the start window; its button closes the window and opens the
 * sign-in page.
 */
#include "teacher/signin/StartWind.h"

#include "teacher/screens/QuorUIManager.h"
#include "teacher/signin/AuthPage.h"

#include <QCoreApplication>

namespace Quillon {

void StartWind::OnStart()
{
    versionText->SetText(QCoreApplication::applicationVersion());
}

void StartWind::OnStartButton()
{
    Close();
    QuorUIManager::I()->OpenPage<AuthPage>(true);
}

} // namespace Quillon
