/*
 * Passes the feedback toggle on to the panel switcher, and quits by loading the room, then opening
 * its standard games.
 */
#include "exercises/map/UIMapPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "exercises/shelf/GameSelection.h"

void UIMapPanel::FeedbackPanelActive(bool isActive)
{
    Singleton<IPanelSwitcher>::I()->FeedbackToggle(isActive);
}

void UIMapPanel::OnQuitButton()
{
    GameHelper::SceneLoad("Kelinta", [] { GameSelection::I()->GoStandardGames(); });
}
