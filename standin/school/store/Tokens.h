#pragma once

#include <QString>

namespace Standin {

class Clock;
class Database;

/// Issues and checks the school's JSON Web Tokens (HS256).
class Tokens
{
public:
    /// A token is good for one purpose. `SignIn` names an account, the others a profile.
    enum class Purpose { SignIn, Access, Refresh, Bank };
    enum class Verdict { Good, Outdated, Forged };

    struct Checked
    {
        Verdict verdict;
        int id = 0;
    };

    Tokens(Database& database, const Clock& clock) : _database(database), _clock(clock) {}

    QString Issue(Purpose purpose, int id);
    Checked Check(Purpose purpose, const QString& token) const;
    /// Whether this school signed the token, for whatever purpose and however old.
    bool IsSigned(const QString& token) const;

    /// Outdates the access tokens issued so far. Refresh tokens stay good.
    void ExpireAccess();

private:
    QByteArray Signature(const QByteArray& signedPart) const;

    Database& _database;
    const Clock& _clock;
};

} // namespace Standin
