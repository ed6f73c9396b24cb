#pragma once

#include "app/props/Clickable.h"
#include "engine/tween/Tween.h"
#include "exercises/shelf/ShelfRoles.h"

/// One prop of the shelf. Picking it prepares its game, and it flies over to the indicator's spot.
class GameSelectionItem : public Clickable
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(GameTypes::GameType, type, GameType::PlusMinus)
    /// The object that carries the `IShelfGame` of a game that lives in this scene, not in a panel: guess the number
    /// and the olympiad.
    SCENE_OBJECT(gameManager)
    VIEW_STATE(bool, available, Available, true)
    VIEW_STATE(bool, flying, Flying, false)

public:
    static inline Event<const GameChoice&> GameChosenEvent;
    /// Raised after a pressed prop has selected its game.
    static inline Event<> clickedCallback;

    /// Selects the game of the shown prop of that type, if it is a flash game or multiplication.
    static void SelectGame(GameType gameType);
    /// The same for any type.
    static void SelectGameAll(GameType gameType);

    void SelectGame();
    void SetAvailability(bool available) { SetAvailable(available); }
    /// The prop's place in the row; one that is in flight goes there afterwards.
    void PlaceAt(const QVector3D& localPosition);
    void StartAnimation();

Q_SIGNALS:
    void viewChanged();

protected:
    void Clicked(const PressedObjects& components) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Opens the game's menu and returns who runs it.
    IShelfGame* OpenMenu() const;
    void Land();
    static void OnMapLoaded();

    QVector3D defaultPosition;
    QQuaternion defaultRotation;
    Tween _flight;
};
