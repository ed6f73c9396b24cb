/*
 * Puts a popup item's texts on the buttons and runs the pressed button's callback.
 */
#include "ui/overlays/UIWarning.h"

void UIWarning::SetElement(const PopupItem& item)
{
    popup = item;
    // Buttons for which the item has no text keep their present one.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->SetText(item.buttons.value(qsizetype(i), buttons[i]->Text()));
}

void UIWarning::Answer(size_t button) const
{
    if (button < popup.buttonsCallback.size())
        popup.buttonsCallback[button]();
}
