/*
 * Compares an error text with fixed sentences and acts on a match. Some matches only raise a flag
 * for the sign-in or homework code, while others sign the user out and explain it in a notice. The
 * result tells the caller of Handle whether the reply's body is to be passed on.
 */
#include "net/rest/ServerErrors.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"
#include "foundation/language/Lang.h"
#include "net/api/AuthApi.h"
#include "net/api/HomeworkApi.h"
#include "net/rest/ApiRoles.h"

namespace Api::ServerErrors {
namespace {

void SetNeedConfirmPanel(bool needed)
{
    if (auto* shell = Singleton<IPanelShell>::I())
        shell->SetNeedConfirmPanel(needed);
}

void SignOut(const QString& textKey, const QString& yesKey, Action yes)
{
    // Must come before ForceLogOut, or the sign-out could take down the confirm panel that the
    // notice needs.
    SetNeedConfirmPanel(true);
    if (auto* session = Singleton<IApiSession>::I())
        session->ForceLogOut();
    if (auto* notices = Singleton<IServerNotices>::I())
        notices->ShowServerNotice(Lang::Text(textKey), Lang::Text(yesKey), std::move(yes));
}

void Acknowledge()
{
    SetNeedConfirmPanel(false);
}

void LeaveForUpdate()
{
    if (auto* session = Singleton<IApiSession>::I())
        session->LeaveForUpdate();
}

} // namespace

Handling Handle(const QString& error)
{
    // The comparison is exact, including case, so a text worded differently ends as Unknown.
    if (error == u"Wrong password" || error == u"Wrong email") {
        AuthApi::wrongPassword = true;
        return Handling::DeliverNothing;
    }
    if (error == u"There is no tutorial attached to this topic") {
        HomeworkApi::noTutorial = true;
        return Handling::DeliverNothing;
    }

    if (error == u"Completed 2 days homework") {
        HomeworkApi::CompletedAllHomework = true;
    } else if (error == u"Token has been changed") {
        SignOut("TokenChanged", "OkText", &Acknowledge);
    } else if (error == u"Not find user" || error == u"Token recovery is not subject to" ||
               error == u"refresh_token is required") {
        SignOut("NeedLogin", "AuthorizationEnterButtonText", &Acknowledge);
    } else if (error == u"Your version is out of date") {
        // Only mobile platforms get the button that leads to the store.
        const bool hasStore = Platform::IsMobile();
        SignOut("UpdateText", hasStore ? "UpdateButton" : "OkText", hasStore ? Action(&LeaveForUpdate) : Action());
    } else {
        return Handling::Unknown;
    }
    return Handling::DeliverBody;
}

} // namespace Api::ServerErrors
