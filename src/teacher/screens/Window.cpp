/*
 * Shows and hides a dialog through the modal control among its children, and activates the first
 * input when that control opens; without a control, only the objects are switched on.
 */
#include "teacher/screens/Window.h"

#include "ui/inputs/UIEx.h"

namespace Quillon {

void Window::Init()
{
    leanWind = Object().GetComponentInChildren<ModalWindow>();
    if (leanWind)
        leanWind->onOpen.Subscribe(this, &Window::OnShowed);
}

void Window::OnShowed()
{
    UIEx::ActivateFirstInput(Object());
}

void Window::Open()
{
    Object().Parent().SetActive(true);
    SetActive(true);
    if (leanWind)
        leanWind->Open();
}

void Window::Close()
{
    if (leanWind)
        leanWind->Close();
}

} // namespace Quillon
