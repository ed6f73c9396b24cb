#pragma once

#include "foundation/json/Json.h"

namespace Quillon {

/// The payload of a sign-in token. Times are seconds since 1970.
struct JwtToken
{
    float GetTokenLife() const { return static_cast<float>(exp - iat); }

    int user_id = 0;
    double iat = 0;
    double exp = 0;
    QString raw;

    JSON_RECORD(JwtToken, user_id, iat, exp, raw)
};

} // namespace Quillon
