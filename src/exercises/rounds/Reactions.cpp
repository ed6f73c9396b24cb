/*
 * Plays the sound and the grandpa's movement that follow an answer, and books each as an Animation
 * follow-up on the host. The host can thus hold back its next step until the reaction has reported
 * its end.
 */
#include "exercises/rounds/Reactions.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/character/TableManager.h"
#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "exercises/dictation/AudioController.h"
#include "exercises/rounds/Replay.h"

void Reactions::LookAtGrandpa()
{
    if (Session::ShowAnimation())
        SceneCamera::FlyTo(SceneCameraPlace::PreGame);
}

void Reactions::ToAnswer(Replay& host, bool isRight)
{
    AudioController& audio = *AudioController::I();
    const bool dances = isRight && Session::I()->IsWinStreakBonus();
    const float soundLength = dances    ? audio.PlayDance()
                              : isRight ? audio.PlayCorrectAnswer()
                                        : audio.PlayWrongAnswer();

    // Booked before the reaction starts, so that its notice finds an entry to finish.
    host.activeCallbacks.Add(CallbackAction::Animation);
    auto* grandpa = KelintaAnimator::I();
    // With no grandpa, the host is notified once the sound has run its length. Otherwise the
    // follow-up would stay pending.
    if (!grandpa)
        host.Invoke([&host] { host.Notify(true, CallbackAction::Animation); }, soundLength);
    else if (dances)
        grandpa->Dance(soundLength, &host);
    else if (isRight)
        grandpa->Happy(&host);
    else
        grandpa->Angry(&host);
}

void Reactions::EatIfDue(Replay& host)
{
    if (auto* table = TableManager::I(); table && table->CheckSushiEatingEvent(&host))
        host.activeCallbacks.Add(CallbackAction::Animation);
}
