/*
 * Carries the school tests' HTTP traffic: Begin sends a request under the current authorization,
 * and Finish runs the event loop until the reply is complete and returns status and body. Post
 * wraps both for forms.
 */
#include "tests/standin/SchoolFixture.h"

#include <QNetworkReply>
#include <QTest>

namespace Standin {

QSslConfiguration SchoolFixture::Tls() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the system's authorities, so the school's own certificate is the one the client
    // accepts.
    tls.setCaCertificates(QSslCertificate::fromPath(school.CertificatePath()));
    return tls;
}

bool SchoolFixture::WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

QNetworkReply* SchoolFixture::Begin(const QByteArray& method, const QString& path, const QByteArray& body,
                                    const QByteArray& contentType)
{
    // The path is taken as already encoded, so callers escape special characters themselves.
    QNetworkRequest request(QUrl::fromEncoded(school.Url(path).toUtf8()));
    request.setSslConfiguration(Tls());
    request.setRawHeader("authorization", authorization);
    request.setRawHeader("Content-Type", contentType);
    return network.sendCustomRequest(request, method, body);
}

SchoolFixture::Answer SchoolFixture::Finish(QNetworkReply* reply)
{
    EXPECT_TRUE(WaitFor([&] { return reply->isFinished(); }));
    // Without an HTTP answer the attribute is empty and toInt() gives 0. The reply stays a child
    // of the network manager and goes with it.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

SchoolFixture::Answer SchoolFixture::Post(const QString& path, const Form& form)
{
    QByteArrayList fields;
    // Encoding both halves keeps a value like x&y in one field, as x%26y.
    for (const auto& [name, value] : form)
        fields << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return Finish(Begin("POST", path, fields.join('&')));
}

} // namespace Standin
