/*
 * Loads scenes by name or index, and holds helpers for topic levels, store pages, other apps and
 * pictures. A load by name goes through Begin, which shows the loading panel and subscribes the
 * completion handlers, and then Process, which moves the bar each frame in a coroutine run by the
 * session. SceneLoad sends a name that Scenes::Names() lacks through FirebaseHelper first. Loads
 * by index stop after Begin, so nothing here moves the bar for them.
 */
#include "app/scenes/GameHelper.h"

#include "app/bundles/AssetLoader.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/SessionRoles.h"
#include "app/scenes/FirebaseHelper.h"
#include "app/services/IOSCanOpenURL.h"
#include "app/session/Session.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Translation.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"

#include <QDir>

namespace {

const QString RoomScene = "Kelinta";
const QString MarketPage = "market://details?id=";

/// How many of the ascending `thresholds` the topic has reached.
int Reached(int topic, std::initializer_list<int> thresholds)
{
    // upper_bound finds the first threshold above the topic, so an equal one counts as reached:
    // topic 12 with {8, 12, 21} gives 2.
    return int(std::ranges::upper_bound(thresholds, topic) - thresholds.begin());
}

void Announce(const QString& sceneName)
{
    if (sceneName == RoomScene)
        Session::OnMainSceneLoadedCallback.Raise();
    else if (sceneName == "KelintaSchool")
        Session::OnSchoolSceneLoadedCallback.Raise();
}

void LoadRemoteScene(const QString& sceneName, const Action& returnAction)
{
    DebugEx::Log("Load scene " + sceneName + " from Firebase");
    FirebaseHelper* store = FirebaseHelper::I();
    if (!store)
        return;
    store->GetConfig({store, [store, returnAction](const LevelConfig& config) {
                          // Runs once the bundle has come, and loads the scene that the config
                          // names, which need not be the name asked for.
                          const auto load = [=] {
                              GameHelper::AsyncSceneLoad(config.sceneName, returnAction, LoadSceneMode::Single);
                          };
                          store->TryDownloadScene(config, {store, load});
                      }});
}

} // namespace

void GameHelper::SceneLoad(const QString& sceneName, const Action& returnAction)
{
    DebugEx::Log("SceneLoad: " + sceneName);
    if (Scenes::Names().contains(sceneName))
        AsyncSceneLoad(sceneName, returnAction, LoadSceneMode::Single);
    else
        LoadRemoteScene(sceneName, returnAction);
}

void GameHelper::AdditiveSceneLoad(const QString& sceneName, const Action& returnAction)
{
    AsyncSceneLoad(sceneName, returnAction, LoadSceneMode::Additive);
}

void GameHelper::AsyncSceneLoad(const QString& sceneName, const Action& returnAction, LoadSceneMode mode)
{
    const auto load = Begin(sceneName, returnAction, mode);
    // The load has already begun at this point; without a session only the progress bar goes
    // unserved.
    if (load && Session::I())
        Session::I()->StartRoutine(Process(load));
}

void GameHelper::SceneLoad(int sceneId, const Action& returnAction)
{
    AsyncSceneLoad(sceneId, returnAction, LoadSceneMode::Single);
}

void GameHelper::AdditiveSceneLoad(int sceneId, const Action& returnAction)
{
    AsyncSceneLoad(sceneId, returnAction, LoadSceneMode::Additive);
}

void GameHelper::AsyncSceneLoad(int sceneId, const Action& returnAction, LoadSceneMode mode)
{
    // An index out of range becomes an empty name here, and Scenes::Load has to deal with it.
    Begin(Scenes::Names().value(sceneId), returnAction, mode);
}

std::shared_ptr<::SceneLoad> GameHelper::Begin(const QString& sceneName, const Action& returnAction, LoadSceneMode mode)
{
    auto load = Scenes::Load(sceneName, mode);
    // When no load comes back, the loading panel stays untouched, returnAction is not subscribed
    // and the caller gets null.
    if (load) {
        ShowLoading(true);
        load->completed.Subscribe(returnAction);
        // The name is captured by value, because the load may complete after this call has
        // returned.
        load->completed.Subscribe(Action::SelfContained([sceneName] { Announce(sceneName); }));
    }
    return load;
}

Routine GameHelper::Process(std::shared_ptr<::SceneLoad> load)
{
    while (!load->isDone) {
        // The bundles have filled the first two thirds of the bar.
        const bool afterBundles = load->name == RoomScene && Session::I()->assetLoader->loadGameAfterBundle;
        // At a load progress of 0.4 the bar stands at (2 + 0.4) / 3 = 0.8 for the room after its
        // bundles, and at 0.4 otherwise.
        ShowProgress(afterBundles ? (2 + load->progress) / 3 : load->progress);
        co_await NextFrame();
    }
}

Routine GameHelper::LoadGameScene(Action callback)
{
    const auto load = Scenes::Load(RoomScene);
    load->allowSceneActivation = false;
    while (!load->isDone) {
        DebugEx::Log("Pro :" + Numbers::ToText(load->progress));
        // The scene is held back until space is pressed with at least 0.9 loaded. The |= keeps the
        // permission once given, so a later frame without the key does not withdraw it.
        load->allowSceneActivation |= load->progress >= 0.9f && Input::KeyDown(Qt::Key_Space);
        co_await NextFrame();
    }
    callback();
}

void GameHelper::ShowLoading(bool isLoading)
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoLoadingPanel(isLoading);
}

void GameHelper::ShowProgress(float progress)
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->SetLoadingProgress(progress);
}

void GameHelper::UpdateTextLanguage(const SceneObject& parent)
{
    Translation::Refresh(parent);
}

int GameHelper::GetMaxPlusMinusId(int maxTopic)
{
    // Below 13 the topic is its own id. From there the id grows only at the listed topics: 21 has
    // reached 17 and 20, which gives 13 + 2 = 15. The highest result is 24.
    return maxTopic < 13 ? maxTopic : 13 + Reached(maxTopic, {17, 20, 23, 26, 29, 32, 35, 38, 42, 45, 48});
}

int GameHelper::GetMaxPlusId(int maxTopic)
{
    // Gives 0 below topic 28 and 12 from 51 on; topic 44 has reached eight thresholds, so it gives
    // 8.
    return Reached(maxTopic, {28, 30, 32, 34, 36, 38, 40, 43, 45, 47, 49, 51});
}

int GameHelper::CalculateOlympicId(int maxId)
{
    // The session can only force 0; when there is none, the topic alone decides.
    if (const Session* session = Session::I(); session && (!session->SettingsAvailable() || session->IsGraduate()))
        return 0;
    // This range is split by GetMaxPlusId instead of the list below: topic 44 gives 8 there and so
    // 2 here, while 45 gives 9 and so 3.
    if (maxId >= 25 && maxId <= 52)
        return GetMaxPlusId(maxId) >= 9 ? 3 : 2;
    // Topic 7 gives 0, 12 gives 2, 53 gives 4, and 57 or more gives 5.
    return Reached(maxId, {8, 12, 21, 53, 57});
}

void GameHelper::OpenMarket()
{
    if (Platform::Current() == Platform::Kind::IOS)
        Platform::OpenUrl(Settings::Get().arStorePage);
    else if (Platform::Current() == Platform::Kind::Android)
        Platform::OpenUrl(MarketPage + Platform::ApplicationId());
    else
        Platform::OpenUrl(Session::GetUrlByLanguage(SystemLanguage::Ukrainian));
}

void GameHelper::LaunchAndroidApp()
{
    if (Platform::Current() != Platform::Kind::Android)
        return;
    auto* apps = Singleton<IInstalledApps>::I();
    // The store page opens both when IInstalledApps is absent and when the launch fails.
    if (!apps || !apps->Launch(Settings::Get().arApplicationId))
        Platform::OpenUrl(MarketPage + Settings::Get().arApplicationId);
}

void GameHelper::LaunchIOSApp()
{
    const Settings& settings = Settings::Get();
    const auto* apps = Singleton<IInstalledApps>::I();
    // IOSCanOpenURL answers only where no IInstalledApps is present.
    const bool canOpen = apps ? apps->CanLaunch(settings.arUrlScheme) : IOSCanOpenURL::CheckUrl(settings.arUrlScheme);
    Platform::OpenUrl(canOpen ? settings.arUrlScheme : settings.arStorePage);
}

bool GameHelper::IsAppInstalled(const QString& bundleID)
{
    // False on other platforms means that nobody was asked, not that the app is absent.
    if (Platform::Current() != Platform::Kind::Android)
        return false;
    DebugEx::Log(" ********LaunchOtherApp ");
    const auto* apps = Singleton<IInstalledApps>::I();
    return apps && apps->CanLaunch(bundleID);
}

void GameHelper::DeleteNonPersistentObjects()
{
    for (const SceneObject& layer : SceneObject::Root().Children()) {
        // Inactive layers survive as well as persistent ones.
        if (layer.IsActive() && !Stage::Get().IsPersistent(layer))
            layer.Destroy();
    }
}

std::map<QString, QImage> GameHelper::LoadTextures(const QString& folder)
{
    std::map<QString, QImage> pictures;
    // Only the last suffix is dropped, so "a.b.png" is stored as "a.b". Files that differ only in
    // that suffix share a key, and the later one replaces the earlier. A file that cannot be read
    // as a picture still gets an entry, with a null image.
    for (const QFileInfo& file : QDir(Platform::ContentPath("pictures/" + folder)).entryInfoList(QDir::Files))
        pictures[file.completeBaseName()] = QImage(file.filePath());
    return pictures;
}
