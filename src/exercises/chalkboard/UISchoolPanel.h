#pragma once

#include "app/roles/PanelRoles.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "exercises/input/INumpadInput.h"

class UINumpadInput;

/// What lies over the classroom: the room's own buttons, or the number pad that writes on the chalk board.
class UISchoolPanel : public Component, public Singleton<UISchoolPanel>, public ISchoolPanel, public ISubmitAcceptor
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("exercises/input/UINumpadInput.h")
    SCENE_OBJECT(genericPanel)
    SCENE_OBJECT(feedbackButton)
    /// Not shown among lessons, whose panel has its own way out.
    SCENE_OBJECT(quitButton)
    SCENE_OBJECT(gamePanel)
    SCENE_REF(UINumpadInput, numpadPanel)
    SCENE_OBJECT(keyboardPanel)
    SCENE_REF(Button, submitBtn)

public:
    Q_INVOKABLE void Init() { GoGeneric(); }
    void GoGeneric() override;
    /// Opens the number pad on a field of the board.
    void GoGame(Field* inputField);
    void ToggleInput(bool isOn);

    void OnSubmit() override;
    void SubmitCallback(bool isOk);
    void OnManualSubmit();

    Q_INVOKABLE void FeedbackPanelActive(bool isActive);
    /// Leaves the example.
    Q_INVOKABLE void OnGameQuit();
    /// Leaves the classroom for the shelf of games.
    Q_INVOKABLE void OnQuitButton();

protected:
    void OnFrame() override;

private:
    QPointer<Field> typeInField;
};
