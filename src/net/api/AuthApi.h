#pragma once

#include "net/records/Profile.h"
#include "net/rest/ApiRequest.h"
#include "net/rest/Reply.h"

namespace Api {

/// Signing in to the new server. The request core keeps the credentials that the replies carry.
class AuthApi
{
public:
    static constexpr const char* ResumePath = "panel/auth/resume";

    /// Gives the account's profiles. After a failure, `wrongPassword` and `unreachable` tell why.
    static void Login(const QString& email, const QString& password, Reply<std::vector<Profile>> callback);
    static void ProfileSelection(int id, const QString& transactionKey, Reply<Profile> callback);
    static void Resume(const QString& refresh_token, Reply<TransactionKey> callback);
    static ApiRequest ResumeRequest(const QString& refresh_token);

    static inline bool wrongPassword = false;
    static inline bool unreachable = false;
    /// The last password as it was sent, for the offline sign-in to hash.
    static inline QString passwordHash;
};

} // namespace Api

using Api::AuthApi;
