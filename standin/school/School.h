#pragma once

#include "standin/common/Clock.h"
#include "standin/school/DemoAccounts.h"
#include "standin/school/mail/Mail.h"
#include "standin/school/sockets/Classroom.h"
#include "standin/school/store/Database.h"
#include "standin/school/wire/Faults.h"

#include <deque>
#include <memory>
#include <vector>

namespace Standin {

struct Backend;
class HttpConnection;
class MailSink;
class Router;
class WebServer;

/// All of a school's servers, on loopback and on the caller's event loop: both REST generations, the bank, the
/// classroom and lookup sockets and the files on one https port, and the mail sink on another.
class School
{
public:
    /// Starts serving, with the state kept in `dataDir`. Port 0 picks a free one. Throws std::runtime_error when the
    /// folder or the port cannot be used.
    School(const QString& dataDir, Clock& clock, quint16 port = 0);
    ~School();
    Q_DISABLE_COPY_MOVE(School)

    /// Cuts every connection and refuses new ones, until `Start` serves again on the same ports.
    void Stop();
    void Start();
    /// Writes out at once what a step of the clock has released.
    void Poll();

    /// A client's settings.json that points at this school.
    Json ClientSettings() const;
    /// "https://127.0.0.1:PORT/" followed by `path`. The bank lies under "bank/".
    QString Url(const QString& path = {}) const;
    /// The same with "wss": "socket.io/" is the classroom, and the root the device lookup.
    QString SocketUrl(const QString& path = {}) const;
    QString CertificatePath() const;
    quint16 MailPort() const { return _mailPort; }

    Standin::Faults& Faults() { return _faults; }
    /// Outdates every access token given out so far; a resume gets a good one.
    void ExpireTokens();
    /// How many requests a fault is keeping unanswered, whose clients still wait.
    int HeldRequests() const;

    /// The requests received whose path contains `path`, oldest first. Only the latest few thousand are kept.
    std::vector<Request> Requests(const QString& path = {}) const;
    void ForgetRequests() { _requests.clear(); }
    const std::vector<Mail>& Mails() const { return _mails; }

    Standin::Classroom& Classroom() { return *_classroom; }
    /// The tables of schema.sql, for a test to arrange or inspect.
    Database& Data();
    /// An access token, as the person would get by signing in.
    QString TokenFor(const Demo::Person& person);
    /// Whether this school gave out the token, to anybody, for any purpose.
    bool Issued(const QString& token) const;
    /// The key that signs its tokens.
    QString SigningKey();

private:
    void OnRequest(HttpConnection& connection, Request request);
    void OnFault(HttpConnection& connection, const Request& request, const Standin::Faults::Fault& fault);
    void OnUpgrade(HttpConnection& connection, const Request& request);
    void OnSocket(QWebSocket& socket);
    void OnMail(const Mail& mail);
    Reply Serve(const Request& request);

    QString _dataDir;
    quint16 _port;
    quint16 _mailPort = 0;
    Standin::Faults _faults;
    std::deque<Request> _requests;
    std::vector<Mail> _mails;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Router> _router;
    std::unique_ptr<Standin::Classroom> _classroom;
    std::unique_ptr<WebServer> _web;
    std::unique_ptr<MailSink> _mailSink;
};

} // namespace Standin
