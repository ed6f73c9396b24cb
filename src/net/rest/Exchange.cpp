/*
 * Carries one request through as many tries as it needs, until it succeeds, is refused, is given
 * up or is dropped. Each pass of the loop in Run builds a new WebRequest, awaits it, reads the
 * error body if there is one and lets HandleFailure choose between an end and another try. Before
 * another try comes either a renewal of the transaction key or a wait under the offline notice.
 * The user's id, taken at construction, later decides whether the exchange still has its owner.
 */
#include "net/rest/Exchange.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/log/LogHelper.h"
#include "net/api/AuthApi.h"
#include "net/api/ErrorApi.h"
#include "net/rest/ApiHelper.h"
#include "net/rest/ApiRoles.h"
#include "net/rest/ServerErrors.h"

namespace Api {
namespace {

using Outcome = ApiReply::Outcome;

constexpr const char* OldSignInPath = "api/authorization";
constexpr const char* NewSignInPath = "/auth/login";
/// A server that refuses every fresh key must not be asked for ever.
constexpr int MaxRenewals = 3;

/// Empty for a guest.
QString CurrentUserId()
{
    const auto* session = Singleton<IApiSession>::I();
    return session && !session->IsGuest() ? session->GetUserIdText() : QString();
}

bool IsOutdated(const std::optional<PayloadBase>& error)
{
    return error && error->error == ServerErrors::OutdatedToken;
}

} // namespace

Exchange::Exchange(ApiRequest request) : _request(std::move(request)), _userId(CurrentUserId()) {}

Task<ApiReply> Exchange::Run()
{
    // Checked before every try: a repeat would otherwise go out under the next user's key.
    while (!IsDropped()) {
        // Kept so that RenewKey can tell whether the renewal brought a different key from the one
        // this try was built with.
        const QString key = ApiHelper::TransactionKey();
        const double start = Time::Real();
        WebRequest attempt = BuildTry();
        const WebReply reply = co_await attempt.Send();

        // Asked again because the user may have changed during the await. A dropped reply is still
        // logged, but it touches neither the session's offline switch nor the error handling.
        const bool dropped = IsDropped();
        LogHelper::ProcessResponse(reply, start, dropped);
        if (dropped)
            break;
        if (auto* session = Singleton<IApiSession>::I())
            session->SetOffline(reply.IsNetworkError());
        if (!reply.Failed())
            co_return Succeed(reply);

        const std::optional<PayloadBase> error = ReadError(reply);
        if (std::optional<ApiReply> end = HandleFailure(reply, error)) {
            // A readable refusal is the server's answer; a sign-in or a payment given up after a failed try has none.
            if (error)
                _offline.Withdraw();
            else
                _offline.Abandon();
            co_return std::move(*end);
        }

        if (IsOutdated(error)) {
            co_await RenewKey(key);
        } else {
            // The wait is reckoned from the start of the try, not from its failure. A drop ends it
            // too, and the loop condition then ends the exchange.
            _offline.Show(ApiHelper::timeout);
            co_await Until([&] { return ApiHelper::GetWaitSeconds(start) <= 0.0f || IsDropped(); });
        }
    }
    _offline.Abandon();
    co_return Outcome::Dropped;
}

// Runs anew for every try, so that a renewed key gets into the header and the form.
WebRequest Exchange::BuildTry() const
{
    const RequestOptions& options = _request.options;
    const bool isBank = options.authHeader == AutorizationHeader::BearerBank;

    WebRequest attempt(_request.url, _request.method);
    attempt.timeout = ApiHelper::timeout;
    attempt.sendOnce = options.neverResend;
    if (_request.method == HttpMethods::POST || _request.method == HttpMethods::PUT) {
        // Without raw text and without a form, an empty form is encoded.
        attempt.body = _request.raw.isEmpty() ? _request.form.value_or(Form()).Encode() : _request.raw.toUtf8();
        attempt.headers["Content-Type"] =
            isBank ? "application/json; charset=utf-8" : "application/x-www-form-urlencoded";
    }
    if (options.needAuthorizationHeader) {
        const QString scheme = options.authHeader == AutorizationHeader::Basic ? "Basic " : "Bearer ";
        attempt.headers["authorization"] = scheme + (isBank ? ApiHelper::BankJWT : ApiHelper::TransactionKey());
    }
    return attempt;
}

bool Exchange::IsDropped() const
{
    // The target is a set of flags: User (1) gives 1 & 1 = 1, while Scene (2) gives 2 & 1 = 0 and
    // ignores a change of user. A request begun by a guest has an empty id, so a sign-in does not
    // drop it.
    const bool forUser = (static_cast<int>(_request.options.target) & static_cast<int>(RequestTarget::User)) != 0;
    return ApiHelper::quitting || (forUser && !_userId.isEmpty() && _userId != CurrentUserId());
}

ApiReply Exchange::Succeed(const WebReply& reply)
{
    // Without offlineCheck only this request's own claim goes, and a panel that other requests
    // still hold stays up.
    _offline.Withdraw();
    if (_request.options.offlineCheck)
        OfflineNotice::Hide();
    return {Outcome::Success, reply.Text()};
}

std::optional<PayloadBase> Exchange::ReadError(const WebReply& reply) const
{
    const std::optional<Json> body = reply.IsHttpError() ? JsonEx::Parse(reply.reply) : std::nullopt;
    if (!body || !body->is_object())
        return std::nullopt;

    auto error = body->get<PayloadBase>();
    // The bank's way of saying that the transaction key is outdated.
    const bool opensBank =
        _request.url.endsWith("/customers/check-exist") || _request.url.endsWith("/customers/registration");
    // Rewritten to the usual text, so that the ordinary renewal follows. A body that already names
    // an error keeps it.
    if (opensBank && !error.error && JsonEx::Get<QString>(*body, "message") == u"Unauthorized")
        error.error = ServerErrors::OutdatedToken;
    return error;
}

std::optional<ApiReply> Exchange::HandleFailure(const WebReply& reply, const std::optional<PayloadBase>& error)
{
    // A refused upload of the log must not ask for another.
    if (error && !error->id_error.isEmpty() && !_request.url.endsWith(ErrorApi::SavePath))
        LogHelper::SendCurrentLogsToKelinta(error->id_error);

    // Nothing means another try, which Run precedes with RenewKey.
    if (IsOutdated(error))
        return MayRenewKey() ? std::nullopt : std::optional<ApiReply>(Outcome::Refused);
    if (error)
        return HandleRefusal(reply, *error);

    Report(reply);
    if (_request.url.contains(reply.IsHttpError() ? OldSignInPath : NewSignInPath))
        return reply.IsHttpError() ? Outcome::Refused : Outcome::Unreachable;
    // A try that certainly did not arrive falls through and is repeated.
    if (_request.options.neverResend && reply.mayHaveArrived)
        return Outcome::Lost;
    return std::nullopt;
}

ApiReply Exchange::HandleRefusal(const WebReply& reply, const PayloadBase& error)
{
    using ServerErrors::Handling;
    // The caller's returnError counts only for unknown texts: DeliverNothing withholds the body
    // even when it is set.
    const Handling handling = ServerErrors::Handle(error.error.value_or(QString()));
    if (handling == Handling::Unknown)
        Report(reply);

    if (handling == Handling::DeliverBody || (handling == Handling::Unknown && _request.options.returnError))
        return {Outcome::Refused, reply.Text()};
    return Outcome::Refused;
}

void Exchange::Report(const WebReply& reply) const
{
    if (reply.IsHttpError() && !_request.url.contains(OldSignInPath))
        LogHelper::SendUserReportToKelinta("Error on server", "ServerBug", reply);
}

// With a limit of 3, renewals follow while the count is 0, 1 or 2; the next outdated reply ends as
// Refused.
bool Exchange::MayRenewKey() const
{
    // The renewal itself would wait for its own end.
    return !_request.url.endsWith(AuthApi::ResumePath) && !_renewalWasFruitless && _renewals < MaxRenewals;
}

Routine Exchange::RenewKey(QString refusedKey)
{
    co_await ApiHelper::ReloadToken();

    ++_renewals;
    // An unchanged key does not stop the try that follows, but if that one is refused as outdated
    // too, MayRenewKey ends the exchange.
    _renewalWasFruitless = ApiHelper::TransactionKey() == refusedKey;
    // The form carries the key as a field besides the header, so both must change together. A raw
    // body stays as it is.
    if (_request.form)
        _request.form->Set("transactionKey", ApiHelper::TransactionKey());
}

} // namespace Api
