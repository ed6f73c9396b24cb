/*
 * Starts the game that the shelf announced last: OnGameChosen stores the choice, and the start
 * button hands it to its starter, then closes the settings layer if there is one. A press before
 * any choice does nothing.
 */
#include "exercises/settings/ManualStarter.h"

#include "exercises/flash/UIKelintaPanel.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/GameSettings.h"
#include "exercises/shelf/GameSelectionItem.h"

void ManualStarter::OnCreate()
{
    GameSelectionItem::GameChosenEvent.Subscribe(this, &ManualStarter::OnGameChosen);
}

void ManualStarter::OnStartBtn() const
{
    if (!HasGame())
        return;
    _choice.starter->OnStartGame(_choice.gameType, _choice.game(), _choice.numpadInput, {});
    if (auto* layer = Singleton<ISettingsLayer>::I()) {
        layer->ToggleMessage(false);
        layer->ToggleSettings(false);
    }
}

void ManualStarter::OnStartInternalBtn()
{
    const GameType type = DisplayController::Settings()->GameType;
    // The type comes from the settings, not from _choice, because this method is static.
    if (type != GameType::Multiply && type != GameType::GuessNumber)
        UIKelintaPanel::OnStartInternal();
}
