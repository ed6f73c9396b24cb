#include "ui/overlays/UIOfflinePanel.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "net/rest/OfflineNotice.h"

void UIOfflinePanel::GoOfflinePanel(bool isActive)
{
    if (isActive && IsActive())
        return;
    SetActive(isActive);
    Init(isActive);
    // A switch of panels may have hidden it already, while the last request still waited for its next try.
    if (!isActive)
        AnnounceRecovery();
}

void UIOfflinePanel::Init(bool isActive)
{
    exitBtn.SetActive(false);
    if (auto* diagnostics = diagInternet(); diagnostics && isActive)
        diagnostics->StartDiagnostic();
}

void UIOfflinePanel::StartTimer(float timeout)
{
    if (!std::exchange(isOffline, true))
        Session::ShowMessage("no_connection");
    _recoveryOwed = true;
    _timeout = timeout;
    timer = 0;
    Refresh(0);
}

void UIOfflinePanel::Refresh(float val)
{
    progressBar->SetActive(true);
    progressBar->SetFillAmount(val);
}

void UIOfflinePanel::ChangePingText(const QString& str)
{
    if (auto* diagnostics = diagInternet())
        diagnostics->ChangePingText(str);
}

void UIOfflinePanel::OnExit()
{
    Session::Quit();
}

void UIOfflinePanel::OnFrame()
{
    timer = _timeout > 0 ? timer + Time::Delta() / _timeout : 1;
    progressBar->SetFillAmount(std::min(timer, 1.0f));
}

void UIOfflinePanel::OnDisable()
{
    if (Application::IsQuitting())
        return;
    progressBar->SetActive(false);
    isOffline = false;
    AnnounceRecovery();
}

void UIOfflinePanel::AnnounceRecovery()
{
    // A change of panels also hides this one, and that is no news about the connection while a request still waits.
    if (!_recoveryOwed || Api::OfflineNotice::IsAnyRetrying())
        return;
    _recoveryOwed = false;
    // Requests that ended without an answer leave the connection as it was.
    if (Api::OfflineNotice::IsAnswered())
        Session::ShowMessage("connection_stable");
}
