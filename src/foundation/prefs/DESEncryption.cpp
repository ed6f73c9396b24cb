/*
 * Turns text into password-protected Base64 and back. Encrypt puts a fresh random vector in front
 * of the cipher bytes and encodes the whole; TryDecrypt cuts the same bytes off the front again,
 * so the password is all a caller has to supply. Both directions meet in Transform, which derives
 * the key anew on each call. Failed steps travel as std::runtime_error from Require, and
 * TryDecrypt turns them into an empty result.
 */
#include "foundation/prefs/DESEncryption.h"

#include "foundation/log/DebugEx.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace {

// The DES block length in bytes, used for the vector, the salt and the derived key as well. Texts
// already stored depend on it, as they do on the iteration count.
constexpr int BlockSize = 8;

// The values are passed on as the direction argument of EVP_CipherInit_ex, where 1 encrypts and 0
// decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool success, const char* failure)
{
    if (!success)
        throw std::runtime_error(failure);
}

QByteArray DeriveKey(const QString& password, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(BlockSize, 0);
    Require(PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), static_cast<int>(secret.size()), In(salt), BlockSize,
                                   DESEncryption::Iterations, BlockSize, Out(key)) == 1,
            "The cipher key cannot be derived");
    return key;
}

QByteArray Transform(Direction direction, const QByteArray& input, const QString& password, const QByteArray& vector)
{
    // Single DES needs OpenSSL's legacy provider. Triple DES with one key three times gives the same bytes.
    const QByteArray key = DeriveKey(password, vector).repeated(3);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, In(key), In(vector),
                                         static_cast<int>(direction)) == 1,
            "The cipher is not available");

    // Padding fills the last block, or adds a whole one when the input already ends on a block: 13
    // bytes become 16, and 16 become 24. One spare block is therefore always enough.
    QByteArray output(input.size() + BlockSize, 0);
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            "The encrypted text is damaged, or the password is wrong");
    // The two counts give the true length. After decryption it is shorter than the input, because
    // the padding is gone.
    output.truncate(body + tail);
    return output;
}

QString Decrypt(const QString& cipherText, const QString& password)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Exactly 8 decoded bytes would be a vector with no cipher text behind it.
    Require(bytes && bytes.decoded.size() > BlockSize, "The encrypted text is cut short or is not Base64");

    QByteArray plain =
        Transform(Direction::Decrypt, bytes.decoded.mid(BlockSize), password, bytes.decoded.left(BlockSize));
    // One wrong password in 256 passes the padding check; its noise is hardly ever UTF-8.
    Require(plain.isValidUtf8(), "The decrypted bytes are not text");
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    return QString::fromUtf8(plain.startsWith(byteOrderMark) ? plain.mid(byteOrderMark.size()) : plain);
}

} // namespace

QString DESEncryption::Encrypt(const QString& plainText, const QString& password)
{
    if (password.isEmpty())
        throw std::invalid_argument("password");
    // A new vector for each call makes equal texts encrypt differently. As it is also the salt,
    // each text gets its own key.
    QByteArray vector(BlockSize, 0);
    Require(RAND_bytes(Out(vector), BlockSize) == 1, "No random bytes are available");
    return QString::fromLatin1(
        (vector + Transform(Direction::Encrypt, plainText.toUtf8(), password, vector)).toBase64());
}

std::optional<QString> DESEncryption::TryDecrypt(const QString& cipherText, const QString& password)
{
    if (cipherText.isEmpty() || password.isEmpty())
        return std::nullopt;
    try {
        return Decrypt(cipherText, password);
    } catch (const std::runtime_error& error) {
        DebugEx::LogException(error);
        return std::nullopt;
    }
}
