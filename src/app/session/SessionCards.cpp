/*
 * Fetches cards, pictures and card bundles for the session and works out whether the AR features
 * are open to the user. Card requests to the old server carry platform and token in the address
 * and go straight through WebRequest, while the access check goes through AskOldServer or, with
 * the newer API, through ArApi and UserApi. The free routines await a download and turn it into a
 * record, a list or a picture; the Session methods build the address and start them. Failures are
 * reported differently: cards and bundles still call back, pictures do not.
 */
#include "app/session/Session.h"

#include "app/bundles/BundleCache.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/OldServer.h"
#include "engine/core/Time.h"
#include "foundation/images/TextureEx.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "net/api/ArApi.h"
#include "net/api/UserApi.h"
#include "net/records/Envelope.h"
#include "net/records/JsonArrayHelper.h"
#include "net/web/WebRequest.h"

#include <QRegularExpression>

using namespace OldServer;

namespace {

// Keeps characters such as & and = in a token or id from being read as query syntax: "a&b" becomes
// "a%26b".
QString Escaped(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Removes every slash at both ends but none inside: "//icons/a.png/" becomes "icons/a.png".
QString WithoutOuterSlashes(QString path)
{
    static const QRegularExpression outer("^/+|/+$");
    return path.remove(outer);
}

/// Cards bypass the request core: they are neither retried nor dropped. A failed download gives no text.
Task<std::optional<QString>> Fetch(QString url)
{
    const double startTime = Time::Real();
    const WebReply reply = co_await WebRequest::Get(url);
    LogHelper::ProcessResponse(reply, startTime);
    co_return reply.Failed() ? std::nullopt : std::optional(reply.Text());
}

// The callback runs on failure too: a failed download gives it nullopt.
Routine GetCard(QString url, Api::Reply<CardResponse> callback)
{
    const std::optional<QString> text = co_await Fetch(url);
    callback(text ? JsonEx::ParseAs<CardResponse>(*text) : std::nullopt);
}

Routine GetCards(QString url, Callback<Session::Cards> callback)
{
    const std::optional<QString> text = co_await Fetch(url);
    // A failed download is parsed as empty text, so the callback runs in that case as well.
    callback(JsonArrayHelper::FromJson<CardResponse>(text.value_or(QString())));
}

// Calls back only with a usable picture. A failed download or a reply that does not decode is
// logged and ends the routine, so callers must not wait on the callback. A size of 0 or less keeps
// the picture's own size; a larger one scales it to a square of that side.
Routine GetPicture(Task<WebReply> download, int size, Callback<QImage> callback)
{
    const WebReply reply = co_await download;
    QImage picture = reply.Image();
    if (picture.isNull()) {
        DebugEx::LogError(reply.Failed() ? reply.error : "The reply is not a picture");
        co_return;
    }
    if (size > 0)
        TextureEx::Bilinear(picture, size, size);
    callback(picture);
}

/// The log names the address as the caller gave it, before any base address.
void GetSprite(const QString& given, const QString& url, int size, const Callback<QImage>& callback)
{
    DebugEx::Log("GetSprite 1." + given);
    ApiHelper::StartRoutine(GetPicture(WebRequest::DownloadCached(url), size, callback));
}

} // namespace

QString Session::CardAddress(const QString& path) const
{
    // The query is already open when this returns, so callers add further parameters with a
    // leading &, as RequestCardInfo does.
    return ApiHelper::OldServerUrl() + path + "?type=" + GetPlatformIntType() + "&token=" + Escaped(token);
}

void Session::RequestCurrentCard(const Api::Reply<CardResponse>& callback)
{
    StartRoutine(GetCard(CardAddress(GET_CURRENT_CARD) + '&', callback));
}

void Session::RequestCardInfo(const QString& id, const Api::Reply<CardResponse>& callback)
{
    StartRoutine(GetCard(CardAddress(GET_CARD_INFO) + "&id=" + Escaped(id), callback));
}

void Session::RequestAllCards(const Callback<Cards>& callback)
{
    StartRoutine(GetCards(CardAddress(GET_ALL_CARDS), callback));
}

void Session::RequestAllCardsStudent(const Callback<Cards>& callback)
{
    StartRoutine(GetCards(CardAddress(GET_ALL_CARDS_STUDENT), callback));
}

void Session::RequestAccessAr(const Callback<bool>& callback)
{
    AskOldServer(ACCESS_AR, UserForm(), [callback](const QString& text) {
        const auto access = JsonEx::ParseAs<Status>(text);
        // A reply that cannot be parsed counts as no access.
        callback(access && access->status);
    });
}

void Session::CheckARAvailability()
{
    // For a guest nothing is asked, and ArCityEnable and arAvailable keep their values.
    if (IsGuest())
        return;
    if (IsOldApi()) {
        RequestAccessAr({this, &Session::AccessArCallback});
        RequestAllCardsStudent({this, &Session::AllCardsCallback});
        return;
    }
    ArApi::GetAccess({this, [this](const auto& access) { AccessArCallback(access && access->status); }});
    UserApi::GetCards({this, [this](const std::optional<Cards>& cards) {
                           const auto isAtHand = [](const CardResponse& card) {
                               return card.Issued() || card.issued_teacher.isEmpty();
                           };
                           // One card that is issued, or that has an empty issued_teacher, is
                           // enough. No reply and an empty list both give false.
                           arAvailable = cards && std::ranges::any_of(*cards, isAtHand);
                       }});
}

void Session::AccessArCallback(bool access)
{
    ArCityEnable = access;
    auto* panels = Singleton<IPanelSwitcher>::I();
    // Without a switcher the empty SceneObject makes the test fail, so nothing is shown. Otherwise
    // the panel is set to the state its button already has, after ArCityEnable has its new value.
    if (const SceneObject button = panels ? panels->GetPanel(PanelId::ArCall) : SceneObject())
        panels->ShowARPanel(button.IsActive());
}

void Session::RequestTexture(const QString& iconUrl, const Callback<QImage>& callback)
{
    // Unlike the sprite requests, this uses the plain download and not DownloadCached, and it
    // never scales.
    StartRoutine(
        GetPicture(WebRequest::Download(ApiHelper::universalUrl() + WithoutOuterSlashes(iconUrl)), 0, callback));
}

void Session::RequestSprite(const QString& iconUrl, const Callback<QImage>& callback)
{
    RequestSprite(iconUrl, 0, callback);
}

void Session::RequestSprite(const QString& iconUrl, int size, const Callback<QImage>& callback)
{
    GetSprite(iconUrl, ApiHelper::universalUrl() + WithoutOuterSlashes(iconUrl), size, callback);
}

void Session::RequestSpriteByUrl(const QString& url, int size, const Callback<QImage>& callback)
{
    // The url is taken as a complete address, so no base address is put in front.
    GetSprite(url, WithoutOuterSlashes(url), size, callback);
}

void Session::RequestAssetBundle(const CardResponse& card, const BundleReply& callback)
{
    // Only leading slashes go, unlike in WithoutOuterSlashes; a slash at the end of the bundle
    // path stays.
    static const QRegularExpression leadingSlashes("^/+");
    RequestAssetBundle(ApiHelper::universalUrl() + card.Bundle().remove(leadingSlashes), card.version, callback);
}

void Session::RequestAssetBundle(const QString& url, int version, const BundleReply& callback)
{
    StartRoutine([url, version = QString::number(version), callback]() -> Routine {
        const BundleCache::Result result = co_await BundleCache::Fetch(url, version);
        if (!result.bundle)
            DebugEx::LogError(result.error);
        // The callback runs after a failure too, with the empty bundle, once the error is logged.
        callback(result.bundle);
    });
}
