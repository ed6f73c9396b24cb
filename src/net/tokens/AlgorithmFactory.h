/*
 * Defines the signers for tokens and the factory that picks one. A single template covers the HMAC
 * variants, which differ only in their hash and in the number in their name, and callers hold them
 * through the abstract base.
 */
#pragma once

#include <QMessageAuthenticationCode>
#include <QString>

#include <memory>

namespace JWTDecoder {

enum class HashAlgorithm { HS256 = 0, HS384 = 1, HS512 = 2 };

namespace Algorithms {

/// Makes the signature of a token.
class IJwtAlgorithm
{
public:
    virtual ~IJwtAlgorithm() = default;

    virtual QByteArray Sign(const QByteArray& key, const QByteArray& bytesToSign) const = 0;
    virtual QString Name() const = 0;
    virtual bool IsAsymmetric() const = 0;
};

// `Bits` serves only the name, so it must be kept in step with `Hash` by hand: the factory finds a
// signer by this name.
template <QCryptographicHash::Algorithm Hash, int Bits>
class HmacAlgorithm : public IJwtAlgorithm
{
public:
    QByteArray Sign(const QByteArray& key, const QByteArray& bytesToSign) const override
    {
        // Qt takes the message first and the key second, the reverse of this method's order.
        // Swapped, it would still compile but give another signature.
        return QMessageAuthenticationCode::hash(bytesToSign, key, Hash);
    }
    QString Name() const override { return "HS" + QString::number(Bits); }
    bool IsAsymmetric() const override { return false; }
};

using HMACSHA256Algorithm = HmacAlgorithm<QCryptographicHash::Sha256, 256>;
using HMACSHA384Algorithm = HmacAlgorithm<QCryptographicHash::Sha384, 384>;
using HMACSHA512Algorithm = HmacAlgorithm<QCryptographicHash::Sha512, 512>;

} // namespace Algorithms

/// Both throw std::invalid_argument for an algorithm that they do not know.
struct AlgorithmFactory
{
    static std::unique_ptr<Algorithms::IJwtAlgorithm> Create(const QString& name);
    static std::unique_ptr<Algorithms::IJwtAlgorithm> Create(HashAlgorithm algorithm);
};

} // namespace JWTDecoder
