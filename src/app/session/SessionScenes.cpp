/*
 * Moves a session between scenes: into the game after sign-in, into the school or AR, and out of a
 * homework game on resume. LoadGame starts the bundle and scene loading, then asks for the topic
 * and digit limits; the reply applies them before the olympiad check, which depends on them. Once
 * the main scene is up, its handler hides the loading screen and picks the shelf page by role.
 */
#include "app/session/Session.h"

#include "app/bundles/AssetLoader.h"
#include "app/roles/GameRoles.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/services/SocialManager.h"
#include "engine/platform/Platform.h"
#include "engine/world/ModelAsset.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/StringEx.h"

namespace {

constexpr float PayReminderTime = 1800;

} // namespace

void Session::LoadGame()
{
    auto* panels = Singleton<IPanelSwitcher>::I();
    if (panels)
        panels->PrepareLessonPanel();
    LoadGameScene();

    // Must be set before the request: for teachers and graduates the reply comes within the call,
    // and CheckOlympicLeader reads this flag at once.
    olympicAvailable = !IsGuest() && IsNewApi;
    const Api::Reply<SchoolSettingsResponse> apply(this, [this](const std::optional<SchoolSettingsResponse>& limits) {
        OnSettingsLoaded(limits);
        CheckOlympicLeader();
    });
    // A signed-in user without available settings gets fixed limits: "53" and "4" become a
    // maxTopicId of 53 and a maxCapacity of 4, before any lift for teachers and graduates. For a
    // guest nothing is requested or applied.
    if (!IsGuest() && SettingsAvailable())
        RequestSchoolSettings(apply);
    else if (!IsGuest())
        apply(SchoolSettingsResponse{.topic = "53", .digits = "4"});

    if (auto* social = SocialManager::I())
        social->UpdateAvatar();
    if (panels)
        panels->ShowProfileName(UserName);
}

void Session::LoadGameScene()
{
    // One value drives all three flags: they are true while the bundles are not loaded yet, and
    // false on later entries, which skip ApplyBundles.
    disableCallback = assetLoader->useDefaultBundles = assetLoader->waitLoading = !bundlesLoaded;
    if (bundlesLoaded) {
        LoadGamingScene = true;
        FinishedLoadingBundles(false);
    } else {
        ApplyBundles();
    }
}

void Session::LoadKelintaAnimationLengths()
{
    useDefaultAnimations = assetLoader->useDefaultBundles;
    const auto model = assetLoader->ModelOf(AssetLoader::DadBundle);
    AnimationLengths = model ? model->ClipLengths() : std::map<QString, float>();
    // Erased before the count is logged, so neither the map nor the number includes "Idle".
    // Without a model the map is empty and erasing does nothing.
    AnimationLengths.erase("Idle");
    const QString line = QString("Loaded AnimationLengths: %1").arg(AnimationLengths.size());
    DebugEx::Log(StringEx::AddColorTagForEditor(line, Colors::Purple));
}

void Session::OnGameSceneLoaded()
{
    if (payNotification && !IsGraduate() && !IsTeacher())
        ShowMessage("pay_notification_text", PayReminderTime, PopupType::Classic);
    OnMainSceneLoaded(false);
}

void Session::OnMainSceneLoaded(bool goStandardGames)
{
    GameHelper::ShowLoading(false);
    if (auto* social = SocialManager::I())
        social->UpdateAvatar();
    GameHelper::ResetTextLanguage();

    // A guest can carry DEFAULT_ROLE_ID as well, so the role alone does not make a pupil.
    const bool isPupil = RoleId == DEFAULT_ROLE_ID && SettingsAvailable() && !IsGuest();
    if (isPupil)
        CheckARAvailability();
    if (auto* shelf = Singleton<IGameShelf>::I()) {
        if (isPupil && !goStandardGames)
            shelf->GoHomework(true);
        else
            shelf->GoStandardGames();
    }
}

void Session::LoadSchool(Mode mode)
{
    ISchoolRoom::mode = mode;
    GameHelper::SceneLoad("KelintaSchool", {this, &Session::OnSchoolLoaded});
}

void Session::OnSchoolLoaded()
{
    GameHelper::ResetTextLanguage();
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoSchool();
}

void Session::LoadAR()
{
    if (!IsARAvailable()) {
        ShowMessage("ar_unavailable");
        return;
    }
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoEmpty();
    GameHelper::SceneLoad("AR", [] { GameHelper::ShowLoading(false); });
}

void Session::LaunchArUrl()
{
    if (Platform::Current() == Platform::Kind::IOS)
        GameHelper::LaunchIOSApp();
    else
        GameHelper::LaunchAndroidApp();
}

void Session::OnPause(bool paused)
{
    if (paused)
        return;
    // Only a resume gets here. In homework mode the school room handles its own exit; in other
    // modes a game is aborted only if homework is set.
    if (ISchoolRoom::mode != Mode::Homework) {
        if (isHomeworkSet)
            AbortHomeworkGame();
    } else if (auto* room = Singleton<ISchoolRoom>::I()) {
        room->OnExit(false);
    }
}

void Session::AbortHomeworkGame()
{
    const auto* homework = Singleton<IHomeworkProgress>::I();
    auto* multiply = Singleton<IMultiplyGame>::I();
    auto* flash = Singleton<IFlashGame>::I();
    const bool isMultiply = homework && homework->GetCurrentGameType() == GameType::Multiply;
    // Only the game of the current homework type is asked to quit, and flash is assumed when there
    // is no homework. If it was not active, dictation and the exercise menu are left alone.
    if (!(isMultiply ? multiply && multiply->QuitIfActive() : flash && flash->CloseIfActive()))
        return;

    if (auto* audio = Singleton<IDictation>::I())
        audio->StopDictation();
    if (auto* menu = Singleton<IExerciseMenu>::I())
        menu->OnHomeworkLoad();
}
