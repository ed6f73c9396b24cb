/*
 * Supplies a loopback server with a P-256 key and a self-signed certificate kept in two files.
 * LoopbackTls reads the certificate and, if it or the key file will not do, has Make replace both,
 * since one is useless without the other. It then loads the pair from disk, whether new or kept.
 * Failed steps that go through Require end in the same exception.
 */
#include "standin/school/wire/Certificate.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslKey>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace Standin {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The server's certificate could not be made");
}

void AddExtension(X509* certificate, int id, const char* value)
{
    X509V3_CTX context;
    // The certificate is given as both issuer and subject, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
    // X509_add_ext adds a copy, so the extension here is still ours to free.
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSigned(EVP_PKEY* key)
{
    constexpr long Day = 24L * 60 * 60;
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    // Extensions are allowed only from version 3 on.
    X509_set_version(certificate, X509_VERSION_3);
    // Every certificate made here has the same issuer name, so a random serial is what tells a
    // renewed one from the last.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64());
    // Clients check these against the real date, whatever clock the school follows.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Day);
    // Valid from a day ago, for clocks that run a little behind, until 365 days from now.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * Day);

    X509_NAME* name = X509_get_subject_name(certificate);
    constexpr unsigned char CommonName[] = "Stand-in school";
    X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, CommonName, -1, -1, 0);
    // Issuer and subject are equal, which marks the certificate as self-signed.
    X509_set_issuer_name(certificate, name);
    // Must come before the key identifier below, which is a hash of this public key.
    X509_set_pubkey(certificate, key);
    // Clients match the host they connect to against this list, so a server reached by another
    // name or address would fail their check.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_subject_key_identifier, "hash");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Comes last, since the signature covers all the fields set above. The result is the
    // signature's size, or 0 on failure.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owned;
}

Owned<BIO> CreatePrivateFile(const QString& path)
{
    Owned<BIO> file(BIO_new_file(QFile::encodeName(path).constData(), "w"), BIO_vfree);
    // Access is narrowed while the file is still empty, before the caller writes a key into it.
    Require(file && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    return file;
}

void Make(const QString& certificatePath, const QString& keyPath)
{
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr);
    // The temporary BIO is freed at the end of the statement, which flushes and closes the file
    // before LoopbackTls reads it.
    Require(
        PEM_write_bio_PrivateKey(CreatePrivateFile(keyPath).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    Require(PEM_write_bio_X509(CreatePrivateFile(certificatePath).get(), SelfSigned(key.get()).get()));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A missing file gives empty bytes and thus a null certificate, which makes LoopbackTls create
    // a new pair.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QSslConfiguration LoopbackTls(const QString& certificatePath, const QString& keyPath)
{
    const QSslCertificate kept(Contents(certificatePath));
    // The day's margin keeps a certificate from running out under a server just started: one with
    // 20 hours left is replaced.
    if (kept.isNull() || kept.expiryDate() < QDateTime::currentDateTime().addDays(1) || !QFile::exists(keyPath))
        Make(certificatePath, keyPath);

    QSslConfiguration tls;
    // Read again rather than taken from `kept`, which is stale once Make has run.
    tls.setLocalCertificate(QSslCertificate(Contents(certificatePath)));
    tls.setPrivateKey(QSslKey(Contents(keyPath), QSsl::Ec));
    // On a server this means that clients are not asked for a certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace Standin
