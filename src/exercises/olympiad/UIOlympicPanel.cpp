/*
 * Connects the olympiad menu's buttons to the ladder, the feedback panel and the way back to the
 * standard games. It also gives OlympicManager the input with the choices and resets the hints
 * whenever the olympiad is chosen.
 */
#include "exercises/olympiad/UIOlympicPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/olympiad/UIOlympicLadder.h"
#include "exercises/shelf/GameSelection.h"
#include "exercises/shelf/GameTypeIndicator.h"
#include "ui/overlays/UIHint.h"

INumpadInput* UIOlympicPanel::Numpad()
{
    return IPanelSwitcher::Find<INumpadInput>(PanelId::OlympicInput);
}

void UIOlympicPanel::ResetHints() const
{
    for (UIHint* hint : Object().GetComponentsInChildren<UIHint>())
        hint->ResetShowing();
}

void UIOlympicPanel::OlympicStats()
{
    IPanelSwitcher::Find<UIOlympicLadder>(PanelId::OlympicLadder)->Init();
}

void UIOlympicPanel::FeedbackToggle()
{
    Singleton<IPanelSwitcher>::I()->FeedbackToggle(true);
}

void UIOlympicPanel::OnQuitButton()
{
    GameSelection::I()->GoStandardGames();
    GameTypeIndicator::I()->ResetIndicator();
}
