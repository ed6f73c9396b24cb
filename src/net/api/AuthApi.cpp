#include "net/api/AuthApi.h"

#include "engine/platform/Edition.h"
#include "net/rest/ApiHelper.h"

#include <QCoreApplication>

namespace Api {
namespace {

constexpr RequestOptions ForAnyone{.target = RequestTarget::None};

QString AppName()
{
    const QString product = Edition::Current().productName;
    if (product.contains("AR"))
        return "vandelix_ar";
    return product.contains("Quillon") ? "" : "vandelix";
}

Routine SignIn(ApiRequest request, Reply<std::vector<Profile>> callback)
{
    // A reply that comes after a sign-out must not leave its credentials to whoever is next.
    bool abandoned = false;
    const Lifetime waiting;
    ApiHelper::OnCredentialsCleared().Subscribe(waiting, [&] { abandoned = true; });

    const ApiReply reply = co_await ApiHelper::SendRequest(request);
    AuthApi::unreachable = reply.outcome == ApiReply::Outcome::Unreachable;
    if (!reply.WasDropped() && !abandoned)
        callback(ApiHelper::ProcessResponse<std::vector<Profile>>(reply.text, "multiprofile"));
}

} // namespace

void AuthApi::Login(const QString& email, const QString& password, Reply<std::vector<Profile>> callback)
{
    wrongPassword = false;
    unreachable = false;
    passwordHash = QString::fromLatin1(password.toUtf8().toBase64());
    const Form form{{"email", email},
                    {"passwordHash", passwordHash},
                    {"version", QCoreApplication::applicationVersion()},
                    {"app_name", AppName()}};
    ApiHelper::StartRoutine(SignIn({ApiHelper::GetUrl("panel/auth/login"), form, ForAnyone}, std::move(callback)));
}

void AuthApi::ProfileSelection(int id, const QString& transactionKey, Reply<Profile> callback)
{
    ApiHelper::Post<Profile>("panel/auth/profile-selection", Form().Add("id", id).Add("transactionKey", transactionKey),
                             std::move(callback), "results", ForAnyone);
}

void AuthApi::Resume(const QString& refresh_token, Reply<TransactionKey> callback)
{
    ApiHelper::StartRoutine(
        ApiHelper::SendRequestType<TransactionKey>(ResumeRequest(refresh_token), std::move(callback)));
}

ApiRequest AuthApi::ResumeRequest(const QString& refresh_token)
{
    return {ApiHelper::GetUrl(ResumePath), Form().Add("refresh_token", refresh_token)};
}

} // namespace Api
