/*
 * Reads a token's payload and keeps the token's text with it, turning the decoder's exceptions
 * into an empty result.
 */
#include "net/tokens/JWTUtils.h"

#include "net/tokens/Decoder.h"

std::optional<Quillon::JwtToken> Utils::JWTUtils::GetJwtToken(const QString& token)
{
    try {
        auto payload = JWTDecoder::Decoder::DecodePayload<Quillon::JwtToken>(token);
        if (payload)
            payload->raw = token;
        return payload;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}
