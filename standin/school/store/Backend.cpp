/*
 * Ties the clock, the database and the tokens together and turns a request's credentials into a
 * profile id. User and OldUser differ only in where they find the token; both end in Holder, which
 * throws a Refusal for a bad one. Dates are formed from the same clock that the tokens expire by.
 */
#include "standin/school/store/Backend.h"

#include "standin/school/store/Seed.h"
#include "standin/school/wire/Reply.h"
#include "standin/school/wire/Request.h"

namespace Standin {

// The order of the members matters: `tokens` keeps a reference to `database`, which must be built
// first and stay where it is.
Backend::Backend(const QString& dataDir, Clock& time)
    : clock(time), database(OpenDatabase(dataDir)), tokens(database, time),
      random(static_cast<std::mt19937::result_type>(time.Now().toMSecsSinceEpoch()))
{}

int Backend::Holder(Tokens::Purpose purpose, const QString& token) const
{
    const auto [verdict, id] = tokens.Check(purpose, token);
    if (verdict == Tokens::Verdict::Forged)
        throw Refusal(401, "Not find user");
    if (verdict == Tokens::Verdict::Outdated)
        throw Refusal(401, "Token is outdated");
    return id;
}

int Backend::User(const Request& request) const
{
    return Holder(Tokens::Purpose::Access, request.Credential("Basic"));
}

int Backend::OldUser(const Request& request) const
{
    // A request that is repeated after a token reload keeps its old "token" and gains the new key.
    const QString renewed = request.Field("transactionKey");
    return Holder(Tokens::Purpose::Access, renewed.isEmpty() ? request.Field("token") : renewed);
}

int Backend::Teacher(const Request& request)
{
    const int user = User(request);
    // Number gives 0 both for another role and for an id without a row, so either is refused.
    if (!database.Number("SELECT role = 'teach' FROM users WHERE id = ?", {user}))
        throw Refusal(403, "Access denied");
    return user;
}

QString Backend::Now() const
{
    return clock.Now().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
}

QString Backend::Day(int offset) const
{
    return clock.Now().toLocalTime().date().addDays(offset).toString(Qt::ISODate);
}

} // namespace Standin
