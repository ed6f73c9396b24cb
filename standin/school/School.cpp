/*
 * Runs the web server and the mail sink over one backend and decides what becomes of each request.
 * A request is stamped and logged first, then offered to the faults; with no fault it goes on to a
 * socket upgrade or to the router. An upgraded socket comes back through a second callback, which
 * picks the classroom or the device lookup by its path. Only the two servers come and go with
 * Start and Stop; backend, classroom, faults and logs live as long as the object, so state
 * outlasts a stop.
 */
#include "standin/school/School.h"

#include "standin/school/api/Router.h"
#include "standin/school/mail/MailSink.h"
#include "standin/school/sockets/DeviceLookup.h"
#include "standin/school/wire/Certificate.h"
#include "standin/school/wire/WebServer.h"

#include <QDir>
#include <QSaveFile>
#include <QWebSocket>

namespace Standin {
namespace {

constexpr size_t RequestsKept = 5000;
constexpr auto ClassroomPath = "socket.io/";

} // namespace

// The path is made absolute, so a later change of working directory does not move the state. The
// classroom refers to the backend, so the header must keep declaring the backend before it.
School::School(const QString& dataDir, Clock& clock, quint16 port)
    : _dataDir(QDir(dataDir).absolutePath()), _port(port), _backend(std::make_unique<Backend>(_dataDir, clock)),
      _router(std::make_unique<Router>()), _classroom(std::make_unique<Standin::Classroom>(*_backend))
{
    Start();
}

// The header only forward-declares the types behind its unique_ptrs, so the destructor has to be
// generated here, where they are complete. The servers are declared last and thus destroyed first,
// before the objects that their callbacks use.
School::~School() = default;

void School::Start()
{
    if (_web)
        return;
    _web = std::make_unique<WebServer>(_port, LoopbackTls(CertificatePath(), _dataDir + "/key.pem"),
                                       std::bind_front(&School::OnRequest, this),
                                       std::bind_front(&School::OnSocket, this));
    _mailSink = std::make_unique<MailSink>(_mailPort, std::bind_front(&School::OnMail, this));
    // A port of 0 is replaced by the one really bound, so a Start after a Stop returns to the same
    // address. The base URL is built from that port and must be set after it.
    _port = _web->Port();
    _mailPort = _mailSink->Port();
    _backend->baseUrl = Url();
}

void School::Stop()
{
    _web.reset();
    _mailSink.reset();
}

void School::Poll()
{
    if (_web)
        _web->Flush();
}

void School::OnRequest(HttpConnection& connection, Request request)
{
    request.time = _backend->clock.Now();
    _requests.push_back(request);
    // Each call adds one request, so removing one is enough to keep the limit. Logging comes
    // before the faults, so requests that are dropped or left unanswered are on record too.
    if (_requests.size() > RequestsKept)
        _requests.pop_front();

    if (const auto fault = _faults.Take(request))
        OnFault(connection, request, *fault);
    else if (HttpConnection::WantsWebSocket(request))
        OnUpgrade(connection, request);
    else
        connection.Answer(Serve(request));
}

Reply School::Serve(const Request& request)
{
    Reply reply = _router->Handle(*_backend, request);
    _faults.ApplyRewriters(request, reply);
    return reply;
}

void School::OnFault(HttpConnection& connection, const Request& request, const Standin::Faults::Fault& fault)
{
    using Kind = Standin::Faults::Fault::Kind;
    switch (fault.kind) {
    case Kind::Silent: break;
    case Kind::Down: connection.Drop(); break;
    case Kind::Canned: connection.Answer(fault.reply); break;
    // The request takes full effect and only its answer is lost, so a client that retries sends it
    // a second time.
    case Kind::ReplyLost:
        Serve(request);
        connection.Drop();
        break;
    case Kind::OutdatedToken:
        connection.Answer(request.path.startsWith("bank/") ? Reply::BankError(401, "Unauthorized")
                                                           : Reply::Error(401, "Token is outdated"));
        break;
    case Kind::Slow:
        // An upgrade is wholly put off, admission included. A plain request is served now, as the
        // capture is evaluated at once, and only its finished reply waits; changes made during the
        // delay do not show in it.
        if (HttpConnection::WantsWebSocket(request))
            _backend->clock.After(fault.delay, &connection,
                                  [this, &connection, request] { OnUpgrade(connection, request); });
        else
            _backend->clock.After(fault.delay, &connection,
                                  [&connection, reply = Serve(request)] { connection.Answer(reply); });
        break;
    }
}

void School::OnUpgrade(HttpConnection& connection, const Request& request)
{
    // A Refusal thrown before the upgrade can still be answered as plain HTTP. The empty path is
    // the device lookup and passes without a check here.
    try {
        if (request.path == ClassroomPath)
            _classroom->Admit(request);
        else if (!request.path.isEmpty())
            throw Refusal(404, "Not found");
        _web->Upgrade(connection);
    } catch (const Refusal& refusal) {
        connection.Answer(refusal.reply);
    }
}

void School::OnSocket(QWebSocket& socket)
{
    // The socket's URL path starts with a slash and the request's path does not, hence the
    // comparison of endings.
    if (socket.requestUrl().path().endsWith(ClassroomPath))
        _classroom->Open(socket);
    else
        ServeDeviceLookup(*_backend, socket);
}

void School::OnMail(const Mail& mail)
{
    _mails.push_back(mail);
    const QDir folder(_dataDir + "/mail");
    folder.mkpath(".");
    // The number follows from the files already there: with three .eml files the next is 4.eml, so
    // counting carries on in a folder used before. QSaveFile puts the file in place only on
    // commit, so a reader never finds half a mail. A failure is only logged, and the mail stays in
    // the list in memory.
    QSaveFile file(folder.filePath(QString("%1.eml").arg(folder.entryList({"*.eml"}).size() + 1)));
    if (!file.open(QIODevice::WriteOnly) || file.write(mail.data) < 0 || !file.commit())
        qWarning("%s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
}

QString School::Url(const QString& path) const
{
    return QString("https://127.0.0.1:%1/").arg(_port) + path;
}

QString School::SocketUrl(const QString& path) const
{
    return QString("wss://127.0.0.1:%1/").arg(_port) + path;
}

QString School::CertificatePath() const
{
    return _dataDir + "/certificate.pem";
}

void School::ExpireTokens()
{
    _backend->tokens.ExpireAccess();
}

int School::HeldRequests() const
{
    return _web ? _web->WaitingRequests() : 0;
}

std::vector<Request> School::Requests(const QString& path) const
{
    std::vector<Request> found;
    // An empty path is contained in every path and so selects all requests. The result holds
    // copies, which stay valid when the log drops its oldest entries.
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return request.path.contains(path); });
    return found;
}

Database& School::Data()
{
    return _backend->database;
}

QString School::TokenFor(const Demo::Person& person)
{
    return _backend->tokens.Issue(Tokens::Purpose::Access, person.id);
}

bool School::Issued(const QString& token) const
{
    return _backend->tokens.IsSigned(token);
}

QString School::SigningKey()
{
    return TextOf(Data().Row("SELECT secret FROM signing")["secret"]);
}

} // namespace Standin
