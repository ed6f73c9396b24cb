/*
 * Turns an algorithm's name or enum value into a new signer that the caller owns. The lookup by
 * name builds its candidates through the overload by value.
 */
#include "net/tokens/AlgorithmFactory.h"

#include <stdexcept>

namespace JWTDecoder {
namespace {

std::invalid_argument Unsupported(const QString& algorithm)
{
    return std::invalid_argument(QString("Algorithm %1 is not supported.").arg(algorithm).toStdString());
}

} // namespace

std::unique_ptr<Algorithms::IJwtAlgorithm> AlgorithmFactory::Create(const QString& name)
{
    for (const HashAlgorithm algorithm : {HashAlgorithm::HS256, HashAlgorithm::HS384, HashAlgorithm::HS512}) {
        // Compares with the signer's own name, exactly: "HS384" drops the first candidate and
        // returns the second, while "hs384" matches none and ends in the throw.
        if (auto signer = Create(algorithm); signer->Name() == name)
            return signer;
    }
    throw Unsupported(name);
}

std::unique_ptr<Algorithms::IJwtAlgorithm> AlgorithmFactory::Create(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::HS256: return std::make_unique<Algorithms::HMACSHA256Algorithm>();
    case HashAlgorithm::HS384: return std::make_unique<Algorithms::HMACSHA384Algorithm>();
    case HashAlgorithm::HS512: return std::make_unique<Algorithms::HMACSHA512Algorithm>();
    }
    // Reached only by a value outside the named ones, such as a cast 3.
    throw Unsupported(QString::number(static_cast<int>(algorithm)));
}

} // namespace JWTDecoder
