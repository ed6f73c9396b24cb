#pragma once

#include "foundation/store/JwtToken.h"

namespace Utils {

struct JWTUtils
{
    /// The unverified payload of a token; empty for one that cannot be read.
    static std::optional<Quillon::JwtToken> GetJwtToken(const QString& token);
};

} // namespace Utils

using Utils::JWTUtils;
