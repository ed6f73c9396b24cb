/*
 * Applies the stored volumes when the lesson scene starts, and pauses, continues and leaves it. A
 * pause has two halves, the voice through the player and everything else through the time scale,
 * and SetPaused() changes both together. OnUnload is raised on leaving and again on destruction,
 * but its listeners hear it once because RaiseOnce() empties it.
 */
#include "lessons/player/SchoolSceneManager.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "lessons/panel/UILessonPanel.h"
#include "lessons/player/LessonsController.h"
#include "lessons/presenter/ControlAudio.h"

namespace {

void RaiseOnce(Event<>& event)
{
    event.Raise();
    event.Clear();
}

} // namespace

void SchoolSceneManager::OnStart()
{
    const SettingsConfig settings = LessonCache::LoadAppSettings();
    LessonsController::I()->controlAudio->SetAudioSettings(settings.soundsVolume, settings.voiceVolume);
    if (auto* panel = UILessonPanel::I()) {
        panel->SetAudioSliders(settings.soundsVolume, settings.voiceVolume);
        panel->ShowWholePanel();
    }
}

void SchoolSceneManager::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) == paused) // The voice only toggles, so it must not be told twice.
        return;
    if (auto* player = LessonsController::I())
        player->ToggleAudioPause();
    Time::SetScale(paused ? 0 : 1);
}

void SchoolSceneManager::GoHomework(const Action& callback)
{
    // One subscription serves all calls, so a second call before the room has loaded replaces the
    // first callback.
    static Lifetime subscription;
    subscription.Renew();
    Session::OnMainSceneLoadedCallback.Subscribe(subscription, [callback] {
        // Dropped before the call, or a GoHomework() made inside the callback would lose its new
        // subscription.
        subscription.Renew();
        callback();
    });
    if (Session* session = Session::I())
        session->LoadGameScene();
}

void SchoolSceneManager::Quit()
{
    DebugEx::Log("Quit App");
    Session::Quit();
}

void SchoolSceneManager::UnloadScene()
{
    RaiseOnce(OnUnload);
    if (Session* session = Session::I())
        session->LogOut();
}

void SchoolSceneManager::OnQuit()
{
    RaiseOnce(OnExit);
}

void SchoolSceneManager::OnDestroy()
{
    RaiseOnce(OnUnload);
    // The flag is static and the time scale is global. Both outlive the scene, and the next one
    // would start paused without this.
    isPaused = false;
    Time::SetScale(1);
}
