#include "net/web/Transfer.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/log/LogHelper.h"
#include "net/web/NetworkRoot.h"
#include "net/web/OneWayBody.h"
#include "net/web/Tls.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>

namespace {

QNetworkAccessManager& SharedManager(bool cacheable)
{
    static QPointer<QNetworkAccessManager> plain;
    static QPointer<QNetworkAccessManager> caching;
    QPointer<QNetworkAccessManager>& manager = cacheable ? caching : plain;
    if (manager)
        return *manager;

    manager = new QNetworkAccessManager(NetworkRoot());
    if (cacheable) {
        auto* cache = new QNetworkDiskCache(manager);
        cache->setCacheDirectory(Platform::CachePath("Downloads"));
        manager->setCache(cache);
    }
    return *manager;
}

QNetworkRequest Describe(const WebRequest& request)
{
    QUrl url(request.url);
    // Qt would send a leading double slash as a single one, but leaves it alone behind a dot segment.
    if (const QString path = url.path(QUrl::FullyEncoded); path.startsWith("//"))
        url.setPath("/." + path, QUrl::TolerantMode);

    QNetworkRequest described(url);
    if (url.scheme() == u"https")
        described.setSslConfiguration(Tls::Configuration());
    // One user's cookies must not travel with the next one's requests.
    described.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : request.headers) {
        // Keys come from a server; a line break in one would start another header.
        described.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    }
    return described;
}

/// Addresses also come from servers, and Qt would read a local file as readily as a web page.
bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http");
}

} // namespace

Transfer::Transfer(const WebRequest& request) : _lastSignOfLife(Time::Real())
{
    _result.url = request.url;
    _result.body = request.body;
    _result.isBinary = request.isBinary;
    if (!IsWebAddress(QUrl(request.url))) {
        Abort("Malformed URL");
        _result.mayHaveArrived = false;
        return;
    }

    _reply = Start(request);
    connect(_reply, &QNetworkReply::finished, this, &Transfer::OnFinished);
    connect(_reply, &QNetworkReply::uploadProgress, this, [this] { _lastSignOfLife = Time::Real(); });
    connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        _lastSignOfLife = Time::Real();
        if (total > 0)
            _progress = static_cast<float>(received) / static_cast<float>(total);
    });
}

Transfer::~Transfer()
{
    End();
    if (_ownManager)
        _ownManager->deleteLater();
}

QNetworkReply* Transfer::Start(const WebRequest& request)
{
    QNetworkRequest described = Describe(request);
    const bool isPut = request.method == HttpMethods::PUT;
    if (request.method == HttpMethods::GET)
        return SharedManager(request.cacheable).get(described);
    if (request.method == HttpMethods::DELETE)
        return SharedManager(false).deleteResource(described);
    if (!request.sendOnce)
        return isPut ? SharedManager(false).put(described, request.body)
                     : SharedManager(false).post(described, request.body);

    // A connection of its own: one that is kept alive may be dead already, and the request would count as lost.
    _ownManager = new QNetworkAccessManager(NetworkRoot());
    _oneWayBody = new OneWayBody(request.body, _ownManager);
    described.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    described.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    return isPut ? _ownManager->put(described, _oneWayBody) : _ownManager->post(described, _oneWayBody);
}

double Transfer::SilentSeconds() const
{
    return Time::Real() - _lastSignOfLife;
}

void Transfer::Abort(const QString& reason)
{
    _result.error = reason;
    End();
}

void Transfer::OnFinished()
{
    _result.responseCode = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (_reply->isOpen())
        _result.reply = _reply->readAll();

    // Qt's own texts quote the address, with any token in it.
    if (_result.IsHttpError())
        _result.error = QString("HTTP/1.1 %1 %2")
                            .arg(_result.responseCode)
                            .arg(_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else if (_reply->error() != QNetworkReply::NoError)
        _result.error = LogHelper::HideCredentials(_reply->errorString());
    else
        _progress = 1.0f;
    End();
}

void Transfer::End()
{
    _done = true;
    _pending.Done();
    if (!_reply)
        return;

    // Qt asks for the body only once it is connected, and without the body the server can do nothing.
    if (_oneWayBody && !_result.body.isEmpty())
        _result.mayHaveArrived = _oneWayBody->WasRead();
    _reply->disconnect(this);
    if (_reply->isRunning())
        _reply->abort();
    _reply->deleteLater();
    _reply.clear();
}
