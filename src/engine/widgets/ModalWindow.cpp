/*
 * Opens and closes the dialog, announcing only real changes of state.
 */
#include "engine/widgets/ModalWindow.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float OpeningTime = 0.15f;

} // namespace

void ModalWindow::Open()
{
    SetActive(true);
    // Opening a window that is already open activates it, but does not restart the fade.
    if (!Change(_open, true))
        return;
    SetPresence(0);
    Tween::Property(this, "presence", 1, OpeningTime).InRealTime();
    Q_EMIT opened();
    onOpen.Raise();
}

void ModalWindow::Close()
{
    SetActive(false);
    if (!Change(_open, false))
        return;
    Q_EMIT closed();
    onClose.Raise();
}
