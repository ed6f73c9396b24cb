/*
 * Keeps the last teacher's account, password digest and token in the secure preferences, and
 * judges whether they may still be used offline. UpdateTransactionKey starts the offline period,
 * CheckUser measures it, and CheckTimer guards it against a clock that was set back. TryLoad
 * restores the session from what SaveCurrentTeacher and UpdateTransactionKey stored, so both must
 * have run for the same account.
 */
#include "teacher/signin/IndexEx.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "net/api/AuthApi.h"
#include "net/rest/ApiHelper.h"
#include "net/testing/TestHelper.h"
#include "net/tokens/JWTUtils.h"
#include "net/topics/KelintaTexts.h"

namespace algport1 {
namespace {

using namespace std::chrono_literals;
using Prefs = SecurePlayerPrefs;

constexpr std::chrono::seconds OfflineLimit = std::chrono::days(7);
constexpr std::chrono::seconds TestOfflineLimit = 3000s;

const QString EmailKey = "lastEmail";
const QString PasswordKey = "lastPwd";
const QString UserKey = "lastUser";
const QString TokenKey = "transactionKey";
const QString OnlineDateKey = "dateOnline";
const QString CheckDateKey = "date";
const QString WaitOnlineKey = "waitOnline";

qint64 Now()
{
    return Time::Calendar().toMSecsSinceEpoch();
}

void StoreNow(const QString& key)
{
    Prefs::SetString(key, QString::number(Now()));
}

qint64 StoredTime(const QString& key)
{
    return static_cast<qint64>(Prefs::GetULong(key));
}

} // namespace

// Reads the session and AuthApi as they are now, so it must run after both hold the new account.
void IndexEx::SaveCurrentTeacher()
{
    user = Session::I()->CurrentUser;
    Prefs::SetString(EmailKey, Session::I()->CurrentEmail);
    Prefs::SetString(PasswordKey, Prefs::GenerateMD5(AuthApi::passwordHash));
    Prefs::SetString(UserKey, JsonEx::ToText(JsonEx::From(user)));
}

void IndexEx::UpdateTransactionKey(const QString& transactionKey)
{
    const auto decoded = transactionKey.isEmpty() ? std::nullopt : JWTUtils::GetJwtToken(transactionKey);
    if (!decoded)
        return;
    // Replaced only once the new key has been decoded; an unreadable one leaves the old token,
    // dates and block in place.
    _t = decoded;
    DebugEx::Log("Transaction key updated", {}, true);
    Prefs::SetString(TokenKey, transactionKey);
    StoreNow(OnlineDateKey);
    StoreNow(CheckDateKey);
    Prefs::SetFloat("tokenLife", _t->GetTokenLife());
    StoreNow("tokenChangedDate");
    Prefs::Delete(WaitOnlineKey);
}

void IndexEx::UpdateRefreshToken(const QString& token)
{
    if (const auto decoded = token.isEmpty() ? std::nullopt : JWTUtils::GetJwtToken(token))
        Prefs::SetFloat("refreshTokenLife", decoded->GetTokenLife());
}

// Each passing check moves the stored time forward, and a stored time later than now sets a
// lasting block. After a check at 10:00, a clock reading 09:00 fails, and so does 11:00
// afterwards, until UpdateTransactionKey deletes the block.
bool IndexEx::CheckTimer()
{
    if (Prefs::GetBool(WaitOnlineKey))
        return false;
    if (StoredTime(CheckDateKey) > Now()) {
        Prefs::SetBool(WaitOnlineKey, true);
        return false;
    }
    StoreNow(CheckDateKey);
    return true;
}

bool IndexEx::CheckUser(std::chrono::milliseconds& time)
{
    // Filled in even when the check fails. The limit is inclusive: exactly 7 days still passes, or
    // 3000 seconds (50 minutes) in test mode.
    time = std::chrono::milliseconds(Now() - StoredTime(OnlineDateKey));
    return CheckTimer() && time <= (TestHelper::IsTestMode() ? TestOfflineLimit : OfflineLimit);
}

bool IndexEx::CheckUser()
{
    std::chrono::milliseconds time{};
    return CheckUser(time);
}

bool IndexEx::TryLoad(const QString& email, const QString& pwd)
{
    // The e-mail must match exactly, letter case included; the password is compared only as a
    // digest.
    if (email.isEmpty() || pwd.isEmpty() || Prefs::GetString(EmailKey) != email ||
        Prefs::GetString(PasswordKey) != Prefs::GenerateMD5(KelintaUtility::GetBase64(pwd)))
        return false;

    _t = JWTUtils::GetJwtToken(Prefs::GetString(TokenKey));
    const auto account = JsonEx::ParseAs<AuthUser>(Prefs::GetString(UserKey));
    // The token must belong to the stored account, or one user's data would be opened with
    // another's key.
    if (!account || !_t || _t->user_id != account->id)
        return false;

    // Forgetting both entries makes later attempts fail at the first comparison until
    // SaveCurrentTeacher runs again.
    if (AuthApi::wrongPassword) {
        Prefs::Delete(EmailKey);
        Prefs::Delete(PasswordKey);
        Prefs::Save();
        return false;
    }
    Session::I()->SetToken(_t->raw);
    ApiHelper::token = _t->raw;
    ApiHelper::SetTransactionKey(_t->raw);
    user = account;
    return true;
}

} // namespace algport1
