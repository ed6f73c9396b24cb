/*
 * Signs users in and hands out their tokens, for both generations of the API. In the newer one,
 * Login checks the password and returns a token for the account with its profiles, SelectProfile
 * trades that token and a profile id for access and refresh tokens, and Resume renews these from
 * the refresh token. The older one does it in a single step, with an access token inside every
 * profile that may enter. Accounts hold the password, and one account can have several users as
 * its profiles.
 */
#include "standin/school/api/Router.h"
#include "standin/school/store/Seed.h"

namespace Standin {
namespace {

using Purpose = Tokens::Purpose;

// Ends in a space, because each query appends its own WHERE clause.
constexpr auto Profiles = "SELECT id, first_name, last_name, role, role_id, course_id, status, hw_type, notification,"
                          " balance, disabled FROM users ";

int AccountOf(Backend& backend, const QString& email, const QString& encodedPassword)
{
    const Json account = backend.database.Row("SELECT id, password FROM accounts WHERE email = ?", {email});
    if (account.is_null())
        throw Refusal(400, "Wrong email");
    // The digest is computed from the email as it was sent and the decoded password, and only
    // digests are compared.
    if (TextOf(account["password"]) != PasswordDigest(email, QByteArray::fromBase64(encodedPassword.toUtf8())))
        throw Refusal(400, "Wrong password");
    return account["id"];
}

Json ProfilesOf(Backend& backend, int account)
{
    return backend.database.Rows(QString(Profiles) + "WHERE account_id = ? ORDER BY id", {account});
}

/// Only active pupils and graduates get a token.
bool MayEnter(const Json& profile)
{
    // These are the only two values let in, so a profile whose status is null is kept out too.
    return profile["status"] == 0 || profile["status"] == 7;
}

// The access token goes out under two names, with the same value in both.
Json KeysOf(Backend& backend, int user)
{
    const std::string token = backend.tokens.Issue(Purpose::Access, user).toStdString();
    return {{"transactionKey", token},
            {"token", token},
            {"refresh_token", backend.tokens.Issue(Purpose::Refresh, user).toStdString()}};
}

Reply Login(Backend& backend, const Request& request)
{
    const int account = AccountOf(backend, request.Field("email"), request.Field("passwordHash"));
    // This token is issued for the account and not for a user, so it serves only to select a
    // profile.
    return Reply::Envelope({{"transactionKey", backend.tokens.Issue(Purpose::SignIn, account).toStdString()},
                            {"multiprofile", ProfilesOf(backend, account)}});
}

Reply SelectProfile(Backend& backend, const Request& request)
{
    const int account = backend.Holder(Purpose::SignIn, request.Field("transactionKey"));
    // The account is part of the condition, so an id that belongs to another account finds no row
    // and is refused like an unknown one.
    const Json profile =
        backend.database.Row(QString(Profiles) + "WHERE id = ? AND account_id = ?", {request.Field("id"), account});
    if (profile.is_null())
        throw Refusal(401, "Not find user");
    if (!MayEnter(profile))
        throw Refusal(403, "User is blocked");

    Json payload = KeysOf(backend, profile["id"]);
    payload["results"] = profile;
    return Reply::Envelope(payload);
}

Reply Resume(Backend& backend, const Request& request)
{
    const QString token = request.Field("refresh_token");
    if (token.isEmpty())
        throw Refusal(400, "refresh_token is required");
    const auto [verdict, user] = backend.tokens.Check(Purpose::Refresh, token);
    const Json profile = backend.database.Row(QString(Profiles) + "WHERE id = ?", {user});
    // The order matters: MayEnter indexes the profile, so it must come after the test for null. A
    // bad token, a missing user and a blocked one all get the same answer.
    if (verdict != Tokens::Verdict::Good || profile.is_null() || !MayEnter(profile))
        throw Refusal(401, "Token recovery is not subject to");
    return Reply::Envelope(KeysOf(backend, user));
}

Reply OldLogin(Backend& backend, const Request& request)
{
    Json users;
    try {
        users = ProfilesOf(backend, AccountOf(backend, request.Field("log"), request.Field("pwd")));
    } catch (const Refusal&) {
        // Wrong credentials are answered with an empty object and no error. Other exceptions are
        // not caught here and go on to the Router.
        return Reply::Bare(Json::object());
    }
    for (Json& user : users) {
        user["name"] = (TextOf(user["first_name"]) + ' ' + TextOf(user["last_name"])).toStdString();
        user["franch_email"] = "office@school.test";
        // A profile that may not enter stays in the list, but its token is empty.
        user["token"] = MayEnter(user) ? backend.tokens.Issue(Purpose::Access, user["id"]).toStdString() : "";
    }
    return Reply::Bare({{"data", users}, {"info", ""}});
}

Reply OldSelectProfile(Backend& backend, const Request& request)
{
    // Whoever is identified by OldUser gets a fresh access token for the same user.
    return Reply::Bare({{"token", backend.tokens.Issue(Purpose::Access, backend.OldUser(request)).toStdString()}});
}

} // namespace

void AddSignInRoutes(Router& router)
{
    router.Add("POST", "panel/auth/login", Login);
    router.Add("POST", "panel/auth/profile-selection", SelectProfile);
    router.Add("POST", "panel/auth/resume", Resume);
    router.Add("POST", "api/authorization", OldLogin);
    router.Add("POST", "api/profile-select", OldSelectProfile);
}

} // namespace Standin
