/*
 * Opens and closes the entry of an answer, and moves numbers between the beads, the board and the
 * number pad's field. IsBeadInput chooses where the answer is entered, and ShowInput,
 * SetCurrentNumber and ReadAnswer follow the same choice. ShowInput sends multiplication to
 * ShowMultInput, which has its own camera and frame.
 */
#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "app/AppSettings.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/widgets/Field.h"
#include "exercises/board/BoardController.h"
#include "exercises/input/UINumpadInput.h"
#include "foundation/text/Numbers.h"

namespace School {

namespace {

/// Wide enough for the abacus and the number pad side by side.
constexpr QSizeF MultiplicationFrame{40.62, 24};

} // namespace

bool NewRoomController::IsBeadInput()
{
    return VandelixAppSettings::IsAbacusInput() && !IsMult();
}

void NewRoomController::ShowNumpad(bool flag)
{
    // Follows the flag even in a room without a pad, since OnDigitsChanged reads it to decide
    // whether device digits are an answer.
    inputActive = flag;
    SceneObject(numpadInput).SetActive(flag);
    SceneObject(displayInput).SetActive(flag);
    if (!flag || !numpadInput || !displayInput)
        return;

    numpadInput->Init(displayInput, this);
    // A phone's own keyboard must stay closed.
    displayInput->SetInteractable(!VandelixAppSettings::IsAbacusInput());
    if (displayInput->IsInteractable())
        displayInput->Focus();
}

void NewRoomController::ShowInput(bool flag)
{
    if (IsMult()) {
        ShowMultInput(flag);
        return;
    }

    abacus->SetDisplay(false);
    if (flag && IsBeadInput()) {
        sceneCamera->SetCameraForce(abacusCamera);
        // Set by hand, as ShowNumpad is not called for the beads.
        inputActive = true;
    } else if (flag) {
        ShowNumpad(true);
    } else if (Session::ShowAnimation()) {
        sceneCamera->SetSmoothCameraPlace(SceneCameraPlace::GameActionCloseView);
    } else {
        sceneCamera->SetCameraPlaceForce(SceneCameraPlace::GameActionCloseView);
    }
    UpdateMode();

    auto* panels = Singleton<IPanelSwitcher>::I();
    if (panels && flag) {
        panels->UpdateActiveAll(false);
    } else if (panels) {
        panels->ShowProfilePanel(true);
        IPanelSwitcher::GetPanel(PanelId::Homework).SetActive(true);
    }
}

void NewRoomController::ShowMultInput(bool flag)
{
    abacus->SetDisplay(true);
    abacus->ToggleControllable(false);
    if (flag) {
        FrameRoom(MultiplicationFrame);
        sceneCamera->SetCameraForce(abacusMultCamera);
    }

    if (boardCtrl) {
        boardCtrl->ResetColor();
        if (!VandelixAppSettings::IsAbacusInput())
            flag ? boardCtrl->ActivateInput() : boardCtrl->DeactivateInput();
    }
    // The pad gets the total as it stands now, so _result must be complete before the input opens.
    if (numpadInput)
        flag ? numpadInput->SetCorrectAnswer(_result) : numpadInput->SetActive(false);
}

void NewRoomController::SetDisplayString(const QString& text, bool setInput)
{
    if (boardCtrl)
        boardCtrl->SetNumberString(text);
    if (!setInput)
        abacus->SetNumberString(text);
}

void NewRoomController::SetCurrentNumber(int number, bool selectAll)
{
    if (IsBeadInput())
        abacus->SetNumber(number);
    if (!displayInput)
        return;

    displayInput->SetText(QString::number(number));
    // The text is selected so that the next key typed replaces it. A hidden or locked field is
    // left unfocused.
    if (selectAll && displayInput->isVisible() && displayInput->IsInteractable()) {
        displayInput->Focus();
        QMetaObject::invokeMethod(displayInput->editor, "selectAll");
    }
}

std::optional<int> NewRoomController::ReadAnswer() const
{
    // A lesson reads the beads even when the room has a number field.
    if (IsBeadInput() || mode != Mode::Homework || !displayInput)
        return abacus->currentNumber;
    const QString typed = displayInput->Text().trimmed();
    // Empty text counts as 0, "12" gives 12, and a text such as "x" gives nothing, which
    // GetCurrentNumber turns into 0.
    return typed.isEmpty() ? 0 : Numbers::ParseInt(typed);
}

} // namespace School
