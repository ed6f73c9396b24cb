#pragma once

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "net/records/StatItem.h"
#include "net/records/Statistic.h"

#include <QImage>

enum class Mode;

// What the panel switcher asks of its panels. It looks for each role on the item that carries the panel's ShellPanel.

class IGameTypePanel
{
public:
    virtual ~IGameTypePanel() = default;

    virtual void HideLogo() = 0;
};

class ISchoolPanel
{
public:
    virtual ~ISchoolPanel() = default;

    virtual void GoGeneric() = 0;
};

/// The menu of the plus/minus exercises.
class IKelintaPanel
{
public:
    virtual ~IKelintaPanel() = default;

    virtual void OnReset() = 0;
    virtual void Init() = 0;
};

/// The guess-number and the multiplication panel.
class INumpadGamePanel
{
public:
    virtual ~INumpadGamePanel() = default;

    virtual void InitWithNumpad(const SceneObject& numpadPanel) = 0;
};

class ITimerPanel
{
public:
    virtual ~ITimerPanel() = default;

    virtual void Init(bool show) = 0;
};

class IStatPanel
{
public:
    virtual ~IStatPanel() = default;

    /// Runs once, when the panel is next closed.
    static inline Action onCloseCallback;

    virtual void Init() = 0;
    // The transitions of the school room's copy. Zooming out ends by hiding it.
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
};

class INewStatPanel
{
public:
    virtual ~INewStatPanel() = default;

    virtual void Init(Mode mode, const std::vector<StatItem>& byDates) = 0;
    virtual void Init(Mode mode, QDate day, const std::vector<Statistic>& simulatorStat,
                      const std::vector<Statistic>& homeworkStat) = 0;
};

class IProfilePanel
{
public:
    virtual ~IProfilePanel() = default;

    virtual void SetUserName(const QString& name) = 0;
    virtual void SetUserPicture(const QImage& picture) = 0;
};

class ILessonPanel
{
public:
    virtual ~ILessonPanel() = default;

    /// False while the switcher is to leave the panel alone.
    virtual bool CanActivePanel() const = 0;
    /// Makes this the lesson panel in use.
    virtual void MakeCurrent() = 0;
    /// Readies the panel for the game room, where only its menu button shows.
    virtual void GameSceneLoaded() = 0;
    virtual void CloseMenuWindow() = 0;
};

// These two are found through `Singleton`.

/// The homework controller, whose start button is disabled while a game starts.
class IHomeworkSubmit
{
public:
    virtual ~IHomeworkSubmit() = default;

    virtual void EnableSubmitButton() = 0;
};

/// The settings layer.
class IProfileIcons
{
public:
    virtual ~IProfileIcons() = default;

    virtual void SetProfileIcons(const QImage& icon) = 0;
};

/// The exercise menu, whose achievements button gives way to the panel's own.
class IAchievementsButton
{
public:
    virtual ~IAchievementsButton() = default;

    virtual void ShowAchievementsButton(bool shown) = 0;
};
