#pragma once

#include "app/roles/LessonRoles.h"
#include "engine/core/Singleton.h"

/// Pauses, continues and leaves the lesson scene.
class SchoolSceneManager : public Component, public Singleton<SchoolSceneManager>, public ILessonScene
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool isPaused = false;
    /// Each is raised once and then emptied: when the scene goes, and when the application does.
    static inline Event<> OnUnload;
    static inline Event<> OnExit;

    void Pause() { SetPaused(true); }
    void Continue() override { SetPaused(false); }
    /// `callback` runs once, when the game room has loaded.
    static void GoHomework(const Action& callback);
    static void Quit();
    void QuitApp() override { Quit(); }
    void UnloadScene() override;

protected:
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    static void SetPaused(bool paused);
};
