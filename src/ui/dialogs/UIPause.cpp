/*
 * Flips one flag that sets the clock and the panel; the audio is only toggled, so it must start in
 * step.
 */
#include "ui/dialogs/UIPause.h"

#include "app/roles/LessonRoles.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

void UIPause::Pause()
{
    auto* player = Singleton<ILessonPlayer>::I();
    if (player && player->IsInState())
        return;

    isPaused = !isPaused;
    Time::SetScale(isPaused ? 0 : 1);
    pausePanel.SetActive(isPaused);
    if (player)
        player->ToggleAudioPause();
}
