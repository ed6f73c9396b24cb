#pragma once

#include "engine/core/Singleton.h"
#include "net/records/GameType.h"

/// The spot beside the board where the chosen game's prop stands.
class GameTypeIndicator : public Component, public Singleton<GameTypeIndicator>
{
    Q_OBJECT
    QML_ELEMENT
    /// One for each `GameType`, in its order, with a collider and a `GameTypeIndicatorItem`. Types may share one.
    SCENE_OBJECTS(indicators)
    VIEW_STATE(bool, pressable, Pressable, true)

public:
    static inline Event<> resetIndicatorCallback;

    void PlaceIndicator(GameType gameType);
    void DisableAll() const;
    void ResetIndicator() const;
    /// Whether the indicator can be pressed; not during a round.
    void ToggleTrigger(bool value);

Q_SIGNALS:
    void viewChanged();

private:
    SceneObject Current() const;

    int gameTypeId = 0;
};
