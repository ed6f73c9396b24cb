#pragma once

#include "engine/core/Component.h"
#include "net/records/OldApiRecords.h"

/// A stop on the map. It plays a random quick game in the room, and comes back to the map afterwards.
class MapItem : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// For the click on its collider, which also comes from under a panel.
    Q_INVOKABLE static void OnClick();
    static void GenerateRandomExercise();
    /// A random description of a short game. The map's rounds keep to the gentler defaults.
    static ManualHomeworkResponse GenerateExercise(GameType gameType);

private:
    // The map is gone by the time these run.
    static void OnLoaded(GameType gameType);
    static void OnEndSolving();
};
