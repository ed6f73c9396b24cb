#pragma once

#include "app/roles/GameRoles.h"
#include "engine/core/Singleton.h"
#include "exercises/shelf/GameSelectionItem.h"

/// What decides which games a user may play.
struct ShelfAccess
{
    bool isTeacher = false;
    bool isGraduate = false;
    bool isGuest = false;
    bool isOldApi = false;
    bool isOlympicAvailable = false;
    int maxTopicId = 0;
    int maxHomeworkId = 0;

    /// `position` counts in `GameSelection::standardGames`.
    bool Allows(int position) const;
};

/// The shelf, which shows either its row of game props or the homework.
class GameSelection : public Component, public Singleton<GameSelection>, public IGameShelf
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, horizontalItemOffset, 1)
    SCENE_VALUE(float, zOffset, -6.5f)
    /// Plus and minus, plus, minus, multiplication, guess the number, the olympiad, and then any others.
    SCENE_LIST(GameSelectionItem, standardGames)
    /// The object that carries an `IShelfHomework`.
    SCENE_OBJECT(homeworkController)

public:
    /// Set by the exercise menu's homework button; the homework controller reads and clears it.
    static inline bool PressHomeworkButton = false;

    void GoStandardGames() override;
    void GoHomework(bool init) override;
    void ToggleStandard() override { ToggleStandard(!onHomework); }
    /// Shows or hides the row, and works out anew which games are available.
    void ToggleStandard(bool toggle);
    void Sort();
    void CheckOlympicAccess();
    /// The way out of the shelf, which signs the user out.
    static void SignOut();

private:
    bool onHomework = false;
};
