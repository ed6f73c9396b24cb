#pragma once

#include "app/props/Clickable.h"
#include "net/records/OldApiRecords.h"

/// A stop on the map. It plays a random quick game in the room, and comes back to the map afterwards.
class MapItem : public Clickable
{
    Q_OBJECT
    QML_ELEMENT

public:
    static void GenerateRandomExercise();
    /// A random description of a short game. The map's rounds keep to the gentler defaults.
    static ManualHomeworkResponse GenerateExercise(GameType gameType);

protected:
    void Clicked(const PressedObjects& components) override;

private:
    // The map is gone by the time these run.
    static void OnLoaded(GameType gameType);
    static void OnEndSolving();
};
