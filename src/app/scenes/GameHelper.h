#pragma once

#include "engine/routines/Task.h"
#include "engine/scene/Scenes.h"

#include <QImage>

/// Loads scenes behind the loading panel, re-translates them, maps topics onto the games' ranges, and opens stores.
class GameHelper
{
public:
    /// Replaces the loaded scenes. The loading panel stays up until `returnAction` or its callee hides it.
    static void SceneLoad(const QString& sceneName, const Action& returnAction = {});
    static void AdditiveSceneLoad(const QString& sceneName, const Action& returnAction = {});
    static void AsyncSceneLoad(const QString& sceneName, const Action& returnAction, LoadSceneMode mode);
    /// By the place in Scenes::Names, and without a progress bar.
    static void SceneLoad(int sceneId, const Action& returnAction = {});
    static void AdditiveSceneLoad(int sceneId, const Action& returnAction = {});
    static void AsyncSceneLoad(int sceneId, const Action& returnAction, LoadSceneMode mode);
    /// For developers: holds the room's load back until the space bar is pressed.
    static Routine LoadGameScene(Action callback);

    /// Shows or hides the loading panel, in an edition that has one.
    static void ShowLoading(bool isLoading);
    static void ShowProgress(float progress);

    static void UpdateTextLanguage(const SceneObject& parent);
    static void ResetTextLanguage() { UpdateTextLanguage({}); }

    // The highest level of each game that a topic id opens.
    static int GetMaxPlusMinusId(int maxTopic);
    static int GetMaxPlusId(int maxTopic);
    static int GetMaxMinusId(int maxTopic) { return GetMaxPlusId(std::max(maxTopic, 1) - 1); }
    static int GetMaxHomeworkId(int maxTopic) { return std::clamp(maxTopic, 12, 24) - 12; }
    static int CalculateOlympicId(int maxId);

    static void OpenMarket();
    static void LaunchAndroidApp();
    static void LaunchIOSApp();
    static bool IsAppInstalled(const QString& bundleID);

    static void DeleteNonPersistentObjects();
    /// The pictures of a folder of content/pictures, by their names without the extension.
    static std::map<QString, QImage> LoadTextures(const QString& folder);

private:
    static std::shared_ptr<::SceneLoad> Begin(const QString& sceneName, const Action& returnAction, LoadSceneMode mode);
    static Routine Process(std::shared_ptr<::SceneLoad> load);
};
