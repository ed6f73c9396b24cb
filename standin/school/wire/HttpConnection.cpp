/*
 * Reads HTTP requests from a socket one at a time and hands each to the handler. While `_waiting`
 * is set, further requests stay in the socket's buffer; Answer clears it and starts the next read.
 * A null `_handler` means that the connection is finished and reads no more. The handler may
 * answer at once or later, drop the connection, or release the socket to a websocket server.
 */
#include "standin/school/wire/HttpConnection.h"

#include "standin/school/wire/Reply.h"

#include <QTcpSocket>

namespace Standin {
namespace {

// The limits are 32768 bytes for the head and 33554432 for the body.
constexpr qsizetype LongestHead = 32 << 10;
constexpr qsizetype LongestBody = 32 << 20;
constexpr QByteArrayView EndOfHead = "\r\n\r\n";

} // namespace

HttpConnection::HttpConnection(QTcpSocket& socket, Handler handler)
    : QObject(&socket), _socket(socket), _handler(std::move(handler))
{
    // Kept in `_cleanUp` so that Release can undo it. Deleting the socket deletes this object too,
    // as its child.
    _cleanUp = connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&socket, &QTcpSocket::readyRead, this, &HttpConnection::ReadRequest);
    // Bytes that came before the connection above give no new signal, so one read is queued for
    // them.
    QMetaObject::invokeMethod(this, &HttpConnection::ReadRequest, Qt::QueuedConnection);
}

bool HttpConnection::WantsWebSocket(const Request& request)
{
    return request.headers.value("upgrade").toLower() == "websocket";
}

void HttpConnection::ReadRequest()
{
    if (_waiting || !_handler || !_socket.isOpen())
        return;
    // Only peeked at: an incomplete request stays in the buffer and is parsed from its start at
    // the next signal.
    const QByteArray start = _socket.peek(LongestHead);
    const qsizetype headSize = start.indexOf(EndOfHead);
    if (headSize < 0) {
        // The peek is full without an end of the head, so the head is too long.
        if (start.size() == LongestHead)
            Drop();
        return;
    }

    std::optional<Request> request = Request::FromHead(start.left(headSize));
    const qsizetype bodySize = request ? request->headers.value("content-length").toLongLong() : 0;
    // Without a usable length there is no telling where the next request starts, so the connection
    // closes after the error. Chunked bodies are refused for the same reason.
    if (!request || bodySize < 0 || bodySize > LongestBody || request->headers.contains("transfer-encoding")) {
        _closeAfterAnswer = true;
        Answer(Reply::Error(400, "Malformed request"));
        return;
    }
    // With a head of 200 bytes and a body of 50, this waits until 254 have arrived, the blank
    // line's 4 included.
    if (_socket.bytesAvailable() < headSize + EndOfHead.size() + bodySize)
        return;

    const bool upgrades = WantsWebSocket(*request);
    // A websocket handshake is left in the buffer for whoever gets the socket from Release.
    if (!upgrades) {
        _socket.skip(headSize + EndOfHead.size());
        request->SetBody(_socket.read(bodySize));
    }
    request->peer = _socket.peerAddress().toString();
    // An upgrade that is answered like a plain request must close, or its unread head would be
    // read as a new request.
    _closeAfterAnswer = upgrades || request->headers.value("connection").toLower() == "close";
    // Set before the call, since the handler may answer at once and Answer clears it.
    _waiting = true;
    // A copy, since the handler may drop or release the connection.
    const Handler handler = _handler;
    handler(*this, std::move(*request));
}

void HttpConnection::Answer(const Reply& reply)
{
    // The client may have left while the answer was being prepared; it is then discarded.
    if (_socket.state() != QAbstractSocket::ConnectedState)
        return;
    _socket.write(reply.ToWire());
    _waiting = false;
    if (_closeAfterAnswer) {
        _handler = nullptr;
        _socket.disconnectFromHost();
    } else if (_socket.bytesAvailable() > 0) {
        // Bytes already buffered give no new signal. Queuing the read also keeps a run of requests
        // from nesting ReadRequest within Answer.
        QMetaObject::invokeMethod(this, &HttpConnection::ReadRequest, Qt::QueuedConnection);
    }
}

void HttpConnection::Drop()
{
    _waiting = false;
    _handler = nullptr;
    // Not at once: the socket may be in the middle of reading.
    QMetaObject::invokeMethod(&_socket, &QTcpSocket::abort, Qt::QueuedConnection);
}

QTcpSocket& HttpConnection::Release()
{
    _waiting = false;
    _handler = nullptr;
    // The socket now outlives this object, and the caller has to see to its deletion.
    disconnect(_cleanUp);
    // Deferred, because Release may be called by the handler while ReadRequest is still on the
    // stack.
    deleteLater();
    return _socket;
}

bool HttpConnection::IsWaiting() const
{
    return _waiting && _socket.state() == QAbstractSocket::ConnectedState;
}

} // namespace Standin
