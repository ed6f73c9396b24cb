/*
 * Makes and checks signed tokens of three parts: header, claims and signature. Issue and IsSigned
 * share Signature, whose key lies in the table "signing", so tokens outlive a restart as long as
 * the database does. That table also holds two counters, the last serial issued and the last one
 * withdrawn, with which Check can outdate access tokens before their time.
 */
#include "standin/school/store/Tokens.h"

#include "standin/common/Clock.h"
#include "standin/school/store/Database.h"

#include <QMessageAuthenticationCode>

namespace Standin {
namespace {

using namespace std::chrono_literals;

struct Terms
{
    const char* audience;
    std::chrono::seconds life;
};

// The audience goes into the token and is compared by Check, so each purpose needs a text of its
// own.
Terms TermsOf(Tokens::Purpose purpose)
{
    switch (purpose) {
    case Tokens::Purpose::SignIn: return {"sign-in", 1h};
    case Tokens::Purpose::Access: return {"school", 12h};
    case Tokens::Purpose::Refresh: return {"refresh", 30 * 24h};
    case Tokens::Purpose::Bank: return {"bank", 12h};
    }
    Q_UNREACHABLE();
}

QByteArray Encoded(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

QByteArray Tokens::Signature(const QByteArray& signedPart) const
{
    // Needs the row that seeding adds to "signing"; the secret is read anew for each signature.
    const QByteArray secret = TextOf(_database.Row("SELECT secret FROM signing").front()).toUtf8();
    return Encoded(QMessageAuthenticationCode::hash(signedPart, secret, QCryptographicHash::Sha256));
}

QString Tokens::Issue(Purpose purpose, int id)
{
    const Terms terms = TermsOf(purpose);
    const qint64 now = _clock.Now().toSecsSinceEpoch();
    // One statement raises the counter and returns it: with `issued` at 5, this token gets serial
    // 6. All purposes draw from the same counter.
    const Json claims{{"user_id", id},
                      {"aud", terms.audience},
                      {"serial", _database.Number("UPDATE signing SET issued = issued + 1 RETURNING issued")},
                      {"iat", now},
                      {"exp", now + terms.life.count()}};
    const QByteArray signedPart = Encoded(R"({"alg":"HS256","typ":"JWT"})") + '.' + Encoded(JsonText(claims));
    return signedPart + '.' + Signature(signedPart);
}

bool Tokens::IsSigned(const QString& token) const
{
    const QByteArrayList parts = token.toUtf8().split('.');
    return parts.size() == 3 && parts[2] == Signature(parts[0] + '.' + parts[1]);
}

Tokens::Checked Tokens::Check(Purpose purpose, const QString& token) const
{
    if (!IsSigned(token))
        return {Verdict::Forged};
    // The signature has been checked by now, so there are three parts, and the claims are ones
    // that Issue wrote; at() can count on finding them.
    const QByteArrayList parts = token.toUtf8().split('.');
    const Json claims = ParseJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding));
    // A token for another purpose counts as forged, not outdated, and its id stays 0.
    if (claims.at("aud") != TermsOf(purpose).audience)
        return {Verdict::Forged};

    // With `withdrawn` at 7, serial 7 is refused and 8 is accepted. Other purposes skip this test.
    const bool withdrawn =
        purpose == Purpose::Access && claims.at("serial") <= _database.Number("SELECT withdrawn FROM signing");
    // The second of expiry is already too late: an access token issued at second 1000 has exp
    // 44200 and is outdated from 44200 on.
    const bool outdated = withdrawn || claims.at("exp") <= _clock.Now().toSecsSinceEpoch();
    return {outdated ? Verdict::Outdated : Verdict::Good, claims.at("user_id").get<int>()};
}

void Tokens::ExpireAccess()
{
    // Takes in every serial up to now, so the next token issued is the first to pass again.
    _database.Run("UPDATE signing SET withdrawn = issued");
}

} // namespace Standin
