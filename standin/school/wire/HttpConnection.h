#pragma once

#include "standin/school/wire/Request.h"

#include <QObject>

#include <functional>

class QTcpSocket;

namespace Standin {

struct Reply;

/// One client's HTTP/1.1 connection: it reads a request, waits for the answer, and reads the next.
/// It is a child of its socket, and the two are deleted when the client leaves.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(HttpConnection&, Request)>;

    HttpConnection(QTcpSocket& socket, Handler handler);

    void Answer(const Reply& reply);
    /// Closes the connection with the request unanswered.
    void Drop();
    /// Gives up the socket of a websocket request, whose handshake is still unread.
    QTcpSocket& Release();

    /// A request has been read and not yet answered.
    bool IsWaiting() const;

    static bool WantsWebSocket(const Request& request);

private:
    void ReadRequest();

    QTcpSocket& _socket;
    Handler _handler;
    QMetaObject::Connection _cleanUp;
    bool _waiting = false;
    bool _closeAfterAnswer = false;
};

} // namespace Standin
