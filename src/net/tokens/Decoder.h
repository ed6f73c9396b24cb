#pragma once

#include "foundation/json/Json.h"

#include <stdexcept>

namespace JWTDecoder {

struct InvalidTokenPartsException : std::out_of_range
{
    InvalidTokenPartsException() : std::out_of_range("Token must consist of 3 delimited by dot parts.") {}
};

struct JwtHeader
{
    QString Algorithm;
    QString Type;
};

struct DecodedToken
{
    JwtHeader header;
    /// JSON text.
    QString payload;
    QString signature;
};

/// Takes a JSON Web Token apart. It checks neither signature nor expiry: that is the server's business.
struct Decoder
{
    /// Throws InvalidTokenPartsException for too few parts, and std::invalid_argument for an unreadable one.
    static DecodedToken DecodeToken(const QString& token);
    /// Base64url to UTF-8 text. Throws std::invalid_argument.
    static QString Base64DecodeToString(const QString& text);

    /// Empty when the payload is no JSON object.
    template <class T>
    static std::optional<T> DecodePayload(const QString& token)
    {
        const Json payload = JsonEx::Parse(DecodeToken(token).payload).value_or(Json());
        return payload.is_object() ? JsonEx::As<T>(payload) : std::nullopt;
    }
};

struct DateTimeHelpers
{
    static QDateTime FromUnixTime(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC); }
};

/// Text to and from UTF-8.
struct EncodingHelper
{
    static QByteArray GetBytes(const QString& text) { return text.toUtf8(); }
    static QByteArrayList GetBytes(const QStringList& texts);
    static QString GetString(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
};

} // namespace JWTDecoder
