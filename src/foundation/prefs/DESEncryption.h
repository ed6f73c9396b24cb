#pragma once

#include <QString>

#include <optional>

/// The text cipher of the preferences and save files: Base64 of a random 8-byte vector followed by DES-CBC of the
/// UTF-8 text, under a key that PBKDF2-HMAC-SHA1 derives from the password with that vector as salt.
/// It keeps stored files readable across versions and away from casual eyes; it is not strong protection.
class DESEncryption
{
public:
    static constexpr int Iterations = 1000;

    /// Throws std::invalid_argument for an empty password.
    static QString Encrypt(const QString& plainText, const QString& password);
    /// Empty when either argument is, or (with a logged error) when the text does not decrypt.
    static std::optional<QString> TryDecrypt(const QString& cipherText, const QString& password);
};
