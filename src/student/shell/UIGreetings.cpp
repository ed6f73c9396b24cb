#include "student/shell/UIGreetings.h"

#include "app/session/Session.h"
#include "engine/input/Input.h"
#include "net/topics/KelintaTexts.h"
#include "student/shell/UIPrimeController.h"

void UIGreetings::OnEnable()
{
    versionText->SetText(QCoreApplication::applicationVersion());
}

void UIGreetings::OnFrame()
{
    if (Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter))
        OnStartBtn();
}

void UIGreetings::OnStartBtn()
{
    UIPrimeController::I()->GoUserTypePanel();
    Session* session = Session::I();
    session->StartRoutine(KelintaUtility::GetIP({session, [session](const QString& ip) { session->myIP = ip; }}));
}
