/*
 * Opens the ATM on a click, building its pages at the first need and reusing them until Unload
 * destroys them.
 */
#include "bank/atm/AtmLoader.h"

#include "app/props/SchoolSign.h"
#include "bank/atm/AtmManager.h"
#include "bank/pages/BankUIManager.h"

void AtmLoader::Clicked(const PressedObjects& components)
{
    if (components.size() != 1 || !IsMeant(components) || !SchoolSign::MayLeaveGames())
        return;
    I = this;
    ShowAtm();
}

void AtmLoader::ShowAtm()
{
    if (!I)
        return;
    if (!I->ui)
        I->LoadUI();
    I->Object().GetComponent<Bank::AtmManager>()->ShowAtmAnim();
}

void AtmLoader::LoadUI()
{
    ui = SceneObject::Instantiate(uiTemplate, Object());
    auto* bank = ui.GetComponent<BankUIManager>();
    BankUIManager::SetInstance(bank);
    bank->Init();
    SetLoaded(true);
}

void AtmLoader::Unload()
{
    // Emptied by the exchange, `ui` tests false afterwards, so the next ShowAtm builds new pages.
    std::exchange(ui, {}).Destroy();
    SetLoaded(false);
}
