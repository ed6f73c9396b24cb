/*
 * Shows the reaction to an answer and switches between the game's room and the other interface.
 * ShowGame clears the board and, if there is no grandpa yet, has the room loaded; BuildRoom then
 * places the downloaded objects under this one. PlayAnimation sets the board, camera, sound and
 * grandpa in turn. It also works before he exists, and then leaves out his part.
 */
#include "teacher/game/VandelixAnimationHelper.h"

#include "abacus/character/KelintaAnimator.h"
#include "app/bundles/AssetLoader.h"
#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "engine/widgets/Theme.h"
#include "exercises/dictation/AudioController.h"
#include "teacher/lesson/LessonManager.h"

namespace {

constexpr int StreakForDance = 5;

} // namespace

void VandelixAnimationHelper::LoadRoom()
{
    AssetLoader& loader = *Session::I()->assetLoader;
    // With no download running, the room is built from the loader's callback, so it may not exist
    // yet when LoadRoom returns.
    if (!loader.isBundeLoading) {
        loader.InitLoad({this, &VandelixAnimationHelper::BuildRoom}, {});
        return;
    }
    // The loader answers only the session, which asked first. A class does not wait for that download.
    loader.useDefaultBundles = !loader.bundleLoaded || loader.Bundles.empty();
    BuildRoom();
}

void VandelixAnimationHelper::BuildRoom()
{
    Session::I()->LoadKelintaAnimationLengths();
    Session::I()->assetLoader->InstantiateAssetBundles(
        Object(), {},
        {{dedPlace.Position(), dedPlace.Rotation()}, {schoolSignPlace.Position(), schoolSignPlace.Rotation()}});
}

void VandelixAnimationHelper::PlayAnimation(int result, bool correct)
{
    boardController->SetColor(correct ? Theme::Leaf() : Theme::Berry());
    SetNumberString(QString::number(result));
    KelintaAnimator* grandpa = KelintaAnimator::I();
    if (grandpa)
        grandpa->ResetQueue();
    if (SceneCamera::Instance)
        SceneCamera::Instance->SetSmoothCameraPlace(SceneCameraPlace::PreGame, {}, true);

    // This is a reference, so the count lives on in the LessonManager between answers.
    int& streak = Quillon::LessonManager::I()->winStreak;
    streak = correct ? streak + 1 : 0;
    // A streak of 5 or 10 brings a dance. A wrong answer makes it 0, and 0 % 5 is 0 too, so
    // `correct` must be tested as well.
    const bool dances = correct && streak % StreakForDance == 0;
    AudioController& audio = *AudioController::I();
    // The sound is started before the check for the grandpa, so it is heard without him. Its
    // length also sets how long he dances.
    const float length = dances ? audio.PlayDance() : correct ? audio.PlayCorrectAnswer() : audio.PlayWrongAnswer();
    if (!grandpa)
        return;
    if (dances)
        grandpa->Dance(length, Action());
    else if (correct)
        grandpa->Happy(Action());
    else
        grandpa->Angry(Action());
}

void VandelixAnimationHelper::ShowUI()
{
    SetActive(false);
    ShowCanvas(true);
}

void VandelixAnimationHelper::ShowGame()
{
    boardController->ResetBoard();
    SetNumberString({});
    SetActive(true);
    ShowCanvas(false);
    // At the first game, and again when the downloads have been reset, which takes their objects along.
    if (!KelintaAnimator::I())
        LoadRoom();
}

void VandelixAnimationHelper::ShowCanvas(bool showUI)
{
    uiCanvas.SetActive(showUI);
    gameCanvas.SetActive(!showUI);
}
