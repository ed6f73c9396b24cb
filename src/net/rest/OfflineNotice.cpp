/*
 * Counts the requests that wait for another try and keeps the shared panel up while there are
 * some.
 */
#include "net/rest/OfflineNotice.h"

#include "engine/core/Singleton.h"
#include "net/rest/ApiHelper.h"
#include "net/rest/ApiRoles.h"

namespace Api {

void OfflineNotice::Show(float seconds)
{
    if (++_failures == 1)
        ++_claims;
    _answered = false;

    auto* panel = Singleton<IOfflinePanel>::I();
    if (!panel)
        return;
    // Opening the panel hides its exit button, so the button comes second.
    panel->GoOfflinePanel(true);
    if (_failures > ApiHelper::repeatCount)
        panel->ShowExitButton();
    panel->StartTimer(seconds);
}

void OfflineNotice::Withdraw()
{
    if (_failures > 0)
        _answered = true;
    Release();
}

void OfflineNotice::Abandon()
{
    Release();
}

void OfflineNotice::Release()
{
    // Zeroing the count makes the release happen once: when the destructor follows Withdraw, it
    // finds 0 and leaves the other requests' claims alone.
    if (std::exchange(_failures, 0) > 0 && --_claims == 0 && !ApiHelper::quitting)
        HidePanel();
}

void OfflineNotice::Hide()
{
    _answered = true;
    HidePanel();
}

void OfflineNotice::HidePanel()
{
    if (auto* panel = Singleton<IOfflinePanel>::I())
        panel->GoOfflinePanel(false);
}

} // namespace Api
