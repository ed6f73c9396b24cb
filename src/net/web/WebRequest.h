#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Task.h"
#include "foundation/log/LoggedRequest.h"
#include "net/web/HttpMethods.h"

#include <QImage>

#include <map>
#include <optional>

/// A finished web request, in the form that `LogHelper::ProcessResponse` takes.
struct WebReply : Utils::LoggedRequest
{
    WebReply() {} // Not an aggregate, which g++ 12 mishandles in a co_await.

    bool IsHttpError() const { return responseCode >= 400; }
    /// No whole reply came: no connection, an untrusted certificate, a time-out.
    bool IsNetworkError() const { return Failed() && !IsHttpError(); }
    QString Text() const { return QString::fromUtf8(reply); }
    /// Null after a failure and for what is no picture.
    QImage Image() const { return Failed() ? QImage() : QImage::fromData(reply); }

    /// False only when it is certain that the server has not got the request.
    bool mayHaveArrived = true;
};

/// One plain HTTP request: no credentials, no retries, no offline panel. Stopping the awaiting routine aborts it.
///
///     const WebReply reply = co_await WebRequest::Get(url);
class WebRequest
{
public:
    static constexpr const char* TimedOutText = "Request timeout";
    /// Real seconds without a byte in either direction, after which any request is given up.
    static constexpr float SilenceLimit = 30.0f;

    static Task<WebReply> Get(QString url);
    /// For bytes that are not to be logged. `progress` gets 0 to 1 once a frame while it changes.
    static Task<WebReply> Download(QString url, Callback<float> progress = {});
    /// A download that is kept on disk and afterwards only revalidated. Read it with `WebReply::Image`.
    static Task<WebReply> DownloadCached(QString url);

    explicit WebRequest(QString address, HttpMethods verb = HttpMethods::GET);

    /// This object has to outlive the wait.
    Task<WebReply> Send() const;

    QString url;
    HttpMethods method;
    std::map<QString, QString> headers;
    QByteArray body;
    /// Real seconds for the whole request, however lively it is.
    std::optional<float> timeout;
    bool isBinary = false;
    bool cacheable = false;
    /// The body is never sent a second time, which Qt would do when the connection closes unanswered.
    bool sendOnce = false;
    Callback<float> onProgress;
};
