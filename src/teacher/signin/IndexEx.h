#pragma once

#include "foundation/store/JwtToken.h"
#include "net/records/OldApiRecords.h"

#include <chrono>

namespace algport1 {

/// Remembers the last account that signed in, so that it can be let in again without the server: for a week, and only
/// while the clock has never been set back.
class IndexEx
{
public:
    static void SaveCurrentTeacher();
    /// These two skip a token that cannot be read.
    static void UpdateTransactionKey(const QString& transactionKey);
    static void UpdateRefreshToken(const QString& token);

    /// False from the moment that the clock is found set back, until the key next changes.
    static bool CheckTimer();
    /// `time` gets how long ago the key last changed.
    static bool CheckUser(std::chrono::milliseconds& time);
    static bool CheckUser();
    /// Signs in from the cache.
    static bool TryLoad(const QString& email, const QString& pwd);
    static void Update() {}

    static inline std::optional<AuthUser> user;

private:
    static inline std::optional<Quillon::JwtToken> _t;
};

} // namespace algport1
