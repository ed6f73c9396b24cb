/*
 * Splits a token at its dots and decodes header and payload from base64url, leaving the signature
 * as written. Only the header is parsed as JSON here; the payload stays text.
 */
#include "net/tokens/Decoder.h"

namespace JWTDecoder {

DecodedToken Decoder::DecodeToken(const QString& token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() < 3)
        throw InvalidTokenPartsException();

    const std::optional<Json> header = JsonEx::Parse(Base64DecodeToString(parts[0]));
    if (!header)
        throw std::invalid_argument("The token's header is not JSON.");
    return {{JsonEx::Get<QString>(*header, "alg"), JsonEx::Get<QString>(*header, "typ")},
            Base64DecodeToString(parts[1]),
            parts[2]};
}

QString Decoder::Base64DecodeToString(const QString& text)
{
    QByteArray standard = EncodingHelper::GetBytes(text).replace('-', '+').replace('_', '/');
    // Restores the padding that base64url leaves out: 6 characters get two signs, 7 get one, 8 get
    // none.
    const qsizetype missing = (4 - standard.size() % 4) % 4;
    standard.append(missing, '=');
    // Without this option Qt skips illegal characters instead of reporting them.
    const auto decoded = QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    // Three missing characters mean a length such as 5, whose last character holds six bits, too
    // few for a byte.
    if (missing == 3 || !decoded)
        throw std::invalid_argument("Not a legal base64 string!");
    return EncodingHelper::GetString(*decoded);
}

QByteArrayList EncodingHelper::GetBytes(const QStringList& texts)
{
    QByteArrayList bytes;
    for (const QString& text : texts)
        bytes << GetBytes(text);
    return bytes;
}

} // namespace JWTDecoder
