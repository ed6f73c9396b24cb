#pragma once

#include "engine/core/PendingWork.h"
#include "net/web/WebRequest.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class OneWayBody;

/// A `WebRequest` on its way through Qt's network stack. Destroying it aborts the request.
class Transfer : public QObject
{
public:
    explicit Transfer(const WebRequest& request);
    ~Transfer() override;

    bool IsDone() const { return _done; }
    float Progress() const { return _progress; }
    double SilentSeconds() const;
    const WebReply& Result() const { return _result; }

    void Abort(const QString& reason);

private:
    QNetworkReply* Start(const WebRequest& request);
    void OnFinished();
    void End();

    WebReply _result;
    /// Only for a request that is sent once.
    QPointer<QNetworkAccessManager> _ownManager;
    QPointer<OneWayBody> _oneWayBody;
    QPointer<QNetworkReply> _reply;
    PendingWork _pending;
    double _lastSignOfLife;
    float _progress = 0.0f;
    bool _done = false;
};
