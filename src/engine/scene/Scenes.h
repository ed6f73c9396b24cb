#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Edition.h"

class QQmlEngine;

enum class LoadSceneMode { Single, Additive };

/// A scene on its way in.
struct SceneLoad
{
    QString name;
    LoadSceneMode mode = LoadSceneMode::Single;
    /// 0.9 once the file is read, 1 when the scene stands.
    float progress = 0;
    bool isDone = false;
    /// While false, the load stays at 0.9, and holds later loads back.
    bool allowSceneActivation = true;
    /// Raised when the scene's components are created and enabled. They start in the next frame.
    Event<> completed;
};

/// Loads the edition's scenes by name. A load takes a few frames, so that a loading panel is drawn first.
class Scenes
{
public:
    /// A single load replaces all but the persistent scenes. Null, and an error in the log, for an unknown name.
    static std::shared_ptr<SceneLoad> Load(const QString& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Removes a scene that was loaded additively, at the end of the frame.
    static void Unload(const QString& name);
    /// Loads at once. No component is created before all the scenes stand, so they can find each other.
    static void AddPersistent(const std::vector<Edition::PersistentScene>& scenes, const QVariantMap& properties = {});

    static QStringList Names();
    /// The scene of the latest single load.
    static QString ActiveName();
    static bool IsLoaded(const QString& name);
    static bool IsLoading();

    /// Both are raised with the scene's name; OnLoaded comes before the load's own event.
    static Event<const QString&>& OnLoaded();
    static Event<const QString&>& OnUnloaded();

    /// The engine that all QML runs in, made on first use.
    static QQmlEngine& Qml();
    /// Destroys all scenes and that engine.
    static void Shutdown();

private:
    friend class FrameLoop;
    static void FinishLoads();
};
