/*
 * Passes a press on to the topic chooser as a level or digit.
 */
#include "exercises/settings/UIThemeBtn.h"

#include "exercises/settings/UIThemesManager.h"

void UIThemeBtn::OnClick() const
{
    UIThemesManager::I()->OnThemeChoosen(id);
}
