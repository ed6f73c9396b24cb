#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "exercises/board/BoardController.h"

/// The grandpa's room as the class sees it during an example: the numbers on his board, and his reaction to each
/// answer. The Node that carries this component gets the room.
class VandelixAnimationHelper : public Component, public Singleton<VandelixAnimationHelper>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(dedPlace)
    SCENE_OBJECT(schoolSignPlace)
    SCENE_OBJECT(uiCanvas)
    SCENE_OBJECT(gameCanvas)
    SCENE_REF(BoardController, boardController)

public:
    /// He dances for every fifth right answer in a row.
    void PlayAnimation(int result, bool correct);

    void ShowUI();
    void ShowGame();
    void ShowCanvas(bool showUI);
    void SetNumberString(const QString& text) { boardController->SetNumberString(text); }
    void ResetColor() { boardController->ResetColor(); }

private:
    void LoadRoom();
    void BuildRoom();
};
