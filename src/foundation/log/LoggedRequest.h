#pragma once

#include <QByteArray>
#include <QString>

namespace Utils {

/// A finished or abandoned web request, as far as the log may know it. Headers are left out on purpose.
struct LoggedRequest
{
    QString url;
    /// As sent; empty for a request without a body.
    QByteArray body;
    QByteArray reply;
    /// 0 when no reply came.
    int responseCode = 0;
    /// The text of the HTTP or network error; empty on success.
    QString error;
    /// The reply is a download (an asset bundle, a picture) whose content is not logged.
    bool isBinary = false;

    bool Failed() const { return responseCode >= 400 || !error.isEmpty(); }
};

} // namespace Utils
