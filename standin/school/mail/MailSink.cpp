/*
 * Speaks the server's half of SMTP on loopback and hands each finished mail to a callback. The
 * listener makes one conversation per connection, and each keeps its own sign-in and half-built
 * mail. Incoming lines are routed by what the conversation expects: a command, credentials or mail
 * text. A client has to sign in, then name a sender and recipients, before it can send data.
 */
#include "standin/school/mail/MailSink.h"

#include <QTcpSocket>

#include <stdexcept>

namespace Standin {
namespace {

/// One client's side of the talk. A child of its socket.
class Conversation : public QObject
{
public:
    Conversation(QTcpSocket& socket, MailSink::Handler onMail)
        : QObject(&socket), _socket(socket), _onMail(std::move(onMail))
    {
        // Deleting the socket also deletes this conversation, its child.
        connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        connect(&socket, &QTcpSocket::readyRead, this, [this] {
            // One signal may bring several lines or part of one; an unfinished line stays in the
            // socket's buffer until its end arrives.
            while (_socket.canReadLine())
                OnLine(_socket.readLine());
        });
        Say("220 school.test");
    }

private:
    enum class Expecting { Command, Credentials, Data };

    void Say(const QByteArray& reply) { _socket.write(reply + "\r\n"); }

    void OnLine(const QByteArray& line)
    {
        switch (_expecting) {
        case Expecting::Command: return OnCommand(line.trimmed());
        case Expecting::Credentials: return OnCredentials(line.trimmed());
        case Expecting::Data: return OnData(line);
        }
    }

    void OnCommand(const QByteArray& line)
    {
        // Upper case is for matching commands only. The address and the credentials are cut from
        // the original line, because base64 depends on case.
        const QByteArray command = line.toUpper();
        const QString address = QString::fromUtf8(line).section('<', 1).section('>', 0, 0);
        if (command.startsWith("EHLO")) {
            Say("250-school.test\r\n250-8BITMIME\r\n250 AUTH PLAIN");
        } else if (command == "AUTH PLAIN") {
            _expecting = Expecting::Credentials;
            Say("334 ");
        } else if (command.startsWith("AUTH PLAIN ")) {
            OnCredentials(line.split(' ').last());
        } else if (command == "QUIT") {
            Say("221 Bye");
            _socket.disconnectFromHost();
        } else if (!_signedIn) {
            Say("530 Authentication required");
        } else if (command.startsWith("MAIL FROM:") || command == "RSET") {
            // Starts afresh, dropping recipients and text. For RSET the address is empty, as the
            // line has no '<'.
            _mail = {address};
            Say("250 OK");
        } else if (command.startsWith("RCPT TO:")) {
            _mail.to << address;
            Say("250 OK");
        } else if (command == "DATA" && !_mail.to.isEmpty()) {
            _expecting = Expecting::Data;
            Say("354 End with a single dot");
        } else {
            Say("503 Not understood here");
        }
    }

    void OnCredentials(const QByteArray& encoded)
    {
        // Set before the check, so that a client can try again after a refusal. A failed attempt
        // also ends an earlier sign-in.
        _expecting = Expecting::Command;
        // The decoded text is an identity, a login and a password separated by zero bytes; mid(1)
        // drops the identity, which may be empty.
        _signedIn =
            QByteArray::fromBase64(encoded).split('\0').mid(1) == QByteArrayList{MailSink::Login, MailSink::Password};
        Say(_signedIn ? "235 Welcome" : "535 Wrong login or password");
    }

    void OnData(const QByteArray& line)
    {
        if (line != ".\r\n") {
            // SMTP clients double a dot that begins a line, so "..x" is stored as ".x" and a
            // single dot can mark the end.
            _mail.data += line.startsWith('.') ? line.mid(1) : line;
            return;
        }
        _expecting = Expecting::Command;
        // The exchange leaves an empty mail, so another DATA is refused until new recipients are
        // named. The client gets its reply after the handler has returned.
        _onMail(std::exchange(_mail, {}));
        Say("250 Taken");
    }

    QTcpSocket& _socket;
    MailSink::Handler _onMail;
    Expecting _expecting = Expecting::Command;
    bool _signedIn = false;
    Mail _mail;
};

} // namespace

MailSink::MailSink(quint16 port, Handler onMail)
{
    QObject::connect(&_listener, &QTcpServer::newConnection, [this, onMail = std::move(onMail)] {
        // Several connections may be waiting by the time the signal is handled, so the queue is
        // emptied.
        while (QTcpSocket* socket = _listener.nextPendingConnection())
            new Conversation(*socket, onMail);
    });
    if (!_listener.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QString("Mail port %1: %2").arg(port).arg(_listener.errorString()).toStdString());
}

} // namespace Standin
