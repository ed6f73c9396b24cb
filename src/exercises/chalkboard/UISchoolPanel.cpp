/*
 * Switches between the room's buttons and the number pad, and carries submitted input to the
 * board. GoGame remembers the field, OnSubmit passes it on, and SubmitCallback locks the input
 * once the board accepts it, until GoGame opens the next field.
 */
#include "exercises/chalkboard/UISchoolPanel.h"

#include "abacus/classroom/RoomController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/ISchoolRoom.h"
#include "app/scenes/GameHelper.h"
#include "engine/input/Input.h"
#include "exercises/chalkboard/SchoolBoard.h"
#include "exercises/input/UINumpadInput.h"
#include "exercises/shelf/GameSelection.h"

void UISchoolPanel::GoGeneric()
{
    genericPanel.SetActive(true);
    quitButton.SetActive(ISchoolRoom::mode != Mode::Lesson);
    gamePanel.SetActive(false);
}

void UISchoolPanel::GoGame(Field* inputField)
{
    typeInField = inputField;
    genericPanel.SetActive(false);
    gamePanel.SetActive(true);
    numpadPanel->Init(inputField, this);
    ToggleInput(true);
}

void UISchoolPanel::ToggleInput(bool isOn)
{
    // This state is also the lock that OnManualSubmit looks at, so Enter does nothing after an
    // accepted submission.
    submitBtn->SetInteractable(isOn);
    keyboardPanel.SetActive(false);
    numpadPanel->SetActive(isOn);
}

void UISchoolPanel::OnSubmit()
{
    if (SchoolBoard* board = SchoolBoard::InRoom())
        board->Submit(typeInField, {this, &UISchoolPanel::SubmitCallback});
}

void UISchoolPanel::SubmitCallback(bool isOk)
{
    // On a refusal the pad stays as it is, for another try.
    if (isOk)
        ToggleInput(false);
}

void UISchoolPanel::OnManualSubmit()
{
    if (submitBtn->IsInteractable())
        numpadPanel->OnSubmit();
}

void UISchoolPanel::OnFrame()
{
    // The field pointer becomes null when the field is destroyed. Qt reports the main key and the
    // keypad's as Return and Enter, hence both.
    if (typeInField && typeInField->IsInteractable() &&
        (Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)))
        OnManualSubmit();
}

void UISchoolPanel::FeedbackPanelActive(bool isActive)
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->FeedbackToggle(isActive);
}

void UISchoolPanel::OnGameQuit()
{
    if (auto* room = AR::RoomController::I())
        room->ExitExampleRoutine();
}

void UISchoolPanel::OnQuitButton()
{
    GameHelper::SceneLoad("Kelinta", [] {
        if (auto* shelf = GameSelection::I())
            shelf->GoStandardGames();
    });
}
