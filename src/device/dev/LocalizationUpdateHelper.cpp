/*
 * In test mode without a session, prepares the languages, switches to the chosen one and then
 * resets the scene's texts.
 */
#include "device/dev/LocalizationUpdateHelper.h"

#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"

void LocalizationUpdateHelper::OnStart()
{
    if (TestHelper::IsTestMode() && !Session::I())
        UpdateLang();
}

void LocalizationUpdateHelper::UpdateLang() const
{
    Session::InitLang();
    Session::ChangeLanguage(language);
    GameHelper::ResetTextLanguage();
}
