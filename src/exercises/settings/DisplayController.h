#pragma once

#include "engine/core/Singleton.h"
#include "exercises/shelf/ShelfRoles.h"

class AbacusController;
class BoardController;
class GameSettings;
class ManualStarter;

/// The place in the room where the settings board, the answer board or the abacus hangs.
class DisplayController : public Component, public Singleton<DisplayController>, public IGameArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("abacus/model/AbacusController.h")
    Q_MOC_INCLUDE("exercises/board/BoardController.h")
    Q_MOC_INCLUDE("exercises/settings/GameSettings.h")
    Q_MOC_INCLUDE("exercises/settings/ManualStarter.h")
    SCENE_REF(BoardController, board)
    SCENE_REF(AbacusController, abacus)
    SCENE_REF(GameSettings, gameSettings)
    SCENE_REF(ManualStarter, manualStarter)

public:
    /// Null outside the room.
    static GameSettings* Settings();

    void GoSettings() override;
    void ShowManualStarter() const;
    void HideAll() const;
    void GoNumericGame() const;
    void GoAbacusGame() const;
    /// Lets the hints below this object show once more.
    void ResetHints() override;
    void ResetLanguage() const;

    void PresetStandardGame(GameType gameType) override;
    void LockAbacus() override;
    void SetOneString(bool isOn) override;

protected:
    void OnStart() override;

private:
    /// A game from the map has taken the area before the scene's first frame.
    bool IsInGame() const;
};
