/*
 * Drives the WebSocket client, one-shot probes, the lookup client and request chains, mostly
 * against a real server on the local host. The fixture owns that server, a socket owner that
 * writes its events into one string, and the answers of the probes. A test typically breaks the
 * connection from the server's side, lets time run and compares what the string has gathered since
 * it was last emptied. A queue that records chains instead of sending them lets a test complete or
 * fail a request by hand.
 */
#include "engine/platform/Edition.h"
#include "foundation/log/LogHelper.h"
#include "net/chains/RequestBuilder.h"
#include "net/events/EkelintaWSApi.h"
#include "net/socket/OneShot.h"
#include "net/socket/WebSocketEx.h"
#include "tests/net/NetworkTest.h"

#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gmock/gmock.h>

namespace {

/// Greets whoever connects, as a device does.
struct Peer : QWebSocketServer
{
    Peer() : QWebSocketServer("peer", NonSecureMode)
    {
        listen(QHostAddress::LocalHost);
        // Kept because serverPort() gives 0 once the server stops listening, while tests still
        // need the address to be refused there and to listen on the same port again.
        port = serverPort();
        connect(this, &QWebSocketServer::newConnection, this, [this] {
            // A newcomer replaces the previous client here, so HasClient() speaks of the latest
            // connection only.
            client = nextPendingConnection();
            client->setParent(this);
            ++connections;
            if (greets)
                client->sendBinaryMessage("hello");
        });
    }

    QString Url() const { return QString("ws://127.0.0.1:%1/").arg(port); }
    bool HasClient() const { return client && client->state() == QAbstractSocket::ConnectedState; }

    quint16 port = 0;
    QPointer<QWebSocket> client;
    int connections = 0;
    bool greets = true;
};

struct Link : ISocketOwner
{
    void OnOpen(WebSocketEx&) override { events += "open "; }
    void OnFirstMessage(WebSocketEx&) override { events += "first "; }
    void OnMessage(WebSocketEx&, const MessageEventArgs& message) override
    {
        events += message.RawData.toStdString() + " ";
    }
    void OnError(WebSocketEx&, const ErrorEventArgs&) override { events += "error "; }
    void OnClose(WebSocketEx&, const std::optional<CloseEventArgs>& close) override
    {
        // A close without details is written as close0. Code 1006 is the one that the WebSocket
        // standard reserves for a connection lost without a close frame.
        events += "close" + std::to_string(close ? close->Code : 0) + " ";
    }

    QString Title() const override { return "link"; }
    QString WebsocketTitle() const override { return {}; }
    bool IsActive() const override { return true; }
    bool IsDeleted() const override { return false; }
    IRequestQueue* RequestQueue() override { return nullptr; }
    void GiveUp() override
    {
        // The only entry without a trailing space. Dropping the reference as well means that the
        // owner no longer keeps the socket alive.
        events += "given up";
        socket.reset();
    }

    // Empties the record while handing it out, so each comparison covers just the events since the
    // previous call.
    std::string Take() { return std::exchange(events, {}); }

    std::shared_ptr<WebSocketEx> socket;
    std::string events;
};

class Sockets : public NetworkTest
{
protected:
    void Connect(const QString& url)
    {
        link.socket = std::make_shared<WebSocketEx>(url, false, link, WsTarget::Ekelinta);
        link.socket->ConnectAsync();
        Settle();
    }

    void Probe(bool adopt)
    {
        // `adopt` is captured by value because the answer arrives after Probe() has returned. The
        // socket is held in both cases, so one that closes without adoption does not close for
        // want of a reference.
        const auto note = [this, adopt](const std::shared_ptr<WebSocketEx>& socket, const auto& message) {
            answers.push_back(message.has_value());
            link.socket = socket;
            if (adopt)
                socket->SetEkelinta(link);
        };
        OneShot::SendRequestStringWS(peer.Url(), {}, {&peer, note},
                                     {.reconnectWSCount = 0, .wsTarget = WsTarget::Scanner});
    }

    Peer peer;
    Link link;
    std::vector<bool> answers;
};

TEST_F(Sockets, EveryOpenBringsOneFirstMessageAndALostSocketComesBack)
{
    // The greeting raises two events, "first" and then the message itself, and a later message
    // raises only its own.
    Connect(peer.Url());
    peer.client->sendTextMessage("more");
    Settle();
    EXPECT_EQ(link.Take(), "open first hello more ");

    // abort() sends no close frame, hence 1006. The new connection is greeted again, so "first"
    // counts per connection and not per socket object.
    peer.client->abort();
    Settle();
    EXPECT_EQ(link.Take(), "close1006 open first hello ");

    Run(3);
    peer.client->close(QWebSocketProtocol::CloseCodeGoingAway);
    Run(3);
    EXPECT_EQ(link.Take(), "close1001 open first hello ");

    link.socket->ForceReconnect();
    Settle();
    EXPECT_EQ(link.Take(), "close1000 open first hello ");

    // Unlike a forced reconnect, which also reports 1000, this ends the matter: even a long wait
    // brings no new "open".
    link.socket->ForceCloseAsync();
    Run(10);
    EXPECT_EQ(link.Take(), "close1000 ");
    EXPECT_FALSE(peer.HasClient());
}

TEST_F(Sockets, ADeviceIsGivenUpAfterThreeTriesButAServerNever)
{
    Connect(peer.Url());
    const auto server = std::make_shared<WebSocketEx>(peer.Url(), false, nullptr, WsTarget::ServerWSApi);
    // close() only stops listening and leaves the accepted client connected. It comes before the
    // abort so that the first reconnect is already refused.
    peer.close();
    peer.client->abort();
    link.Take();
    server->ConnectAsync();

    Run(9.5);
    // The first close is the lost connection, and each of the three refused tries then adds an
    // error and a close.
    EXPECT_EQ(link.Take(), "close1006 error close1006 error close1006 error close1006 ");
    Run(1);
    EXPECT_EQ(link.Take(), "given up");

    Run(60);
    peer.listen(QHostAddress::LocalHost, peer.port);
    Run(4.5);
    EXPECT_TRUE(server->IsConnected());
    // One connection is the device's from the start and the other the server socket's after the
    // long outage. A third would mean that the abandoned device had come back.
    EXPECT_EQ(peer.connections, 2);
}

TEST_F(Sockets, AHandshakeThatNeverEndsTimesOut)
{
    // Completes the TCP connection but never answers the WebSocket handshake, so only the timeout
    // can end the attempt.
    QTcpServer mute;
    mute.listen(QHostAddress::LocalHost);
    ignored = 1;
    Connect(QString("ws://127.0.0.1:%1/").arg(mute.serverPort()));
    // Set while the attempt is still pending, so that its failure stays the only one in the
    // record.
    link.socket->AutoReconnect = false;
    // The two checks enclose the deadline: nothing may be reported 1 before the sum of both waits,
    // and everything by the sum itself.
    Run(link.socket->TcpConnectTimeout + link.socket->WaitTime - 1);
    EXPECT_EQ(link.Take(), "");
    Run(1);
    EXPECT_EQ(link.Take(), "error close1006 ");
}

TEST_F(Sockets, TheTokenInAnAddressIsNeverLogged)
{
    LogHelper::Init();
    Connect(peer.Url() + "?role=teach&token=SECRET&EIO=3");
    peer.client->abort();
    Settle();
    link.socket->ForceCloseAsync();
    Settle();
    // Proves that the address was logged at all, with the value blanked and the next parameter
    // kept. Without it the check for the secret would also pass on an empty log.
    EXPECT_TRUE(LogHelper::Logs().contains("token=&EIO=3"));
    EXPECT_FALSE(LogHelper::Logs().contains("SECRET"));
}

TEST_F(Sockets, AClientErrorNamesWhereItAroseOnlyInTestMode)
{
    LogHelper::Init();
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "product");
        Edition::Current().isTestMode = testMode;
        // The log keeps growing over both rounds, so each one looks only at the text added after
        // this length.
        const qsizetype before = LogHelper::Logs().size();
        Connect(peer.Url());
        peer.close();
        peer.client->abort();
        Settle();
        // Ends the retries before the peer listens again, so the old socket cannot connect in the
        // next round.
        link.socket->ForceCloseAsync();
        Settle();

        const QString logged = LogHelper::Logs().mid(before);
        EXPECT_TRUE(logged.contains(": Connection refused")) << logged.toStdString();
        EXPECT_EQ(logged.contains("SocketClient.cpp:"), testMode) << logged.toStdString();
        ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, peer.port));
    }
    // The edition is shared state, so the flag is put back for the tests that follow.
    Edition::Current().isTestMode = false;
}

TEST_F(Sockets, AProbeThatAnsweredStaysOpenOnlyWhenAdopted)
{
    Probe(false);
    Settle();
    EXPECT_TRUE(peer.HasClient());
    Run(1);
    EXPECT_FALSE(peer.HasClient());

    Probe(true);
    // Longer than the wait that closed the first probe, so only the adoption can have kept this
    // one open.
    Run(3);
    EXPECT_TRUE(peer.HasClient());
    EXPECT_EQ(link.socket->Title, "WS_Ekelinta_2");
    EXPECT_THAT(answers, testing::ElementsAre(true, true));
}

TEST_F(Sockets, FailedProbesCloseAndLeaveTheOfflinePanelAlone)
{
    // The first probe reaches a peer that stays silent, the second finds nobody listening. Both
    // have to answer false, and the silent peer must not be tried twice.
    peer.greets = false;
    ignored = 1;
    // Shown beforehand, so that a probe which hides the panel is noticed as well as one that
    // starts a countdown.
    panels.shown = true;
    Probe(false);
    Run(11.5);
    EXPECT_EQ(peer.connections, 1);
    EXPECT_FALSE(peer.HasClient());

    peer.close();
    ignored = 0;
    Probe(false);
    Run(10.5);
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
    EXPECT_TRUE(panels.shown);
    EXPECT_EQ(panels.countdowns, 0);
}

TEST_F(Sockets, AnAddressWithoutADeviceLeavesTheLogAlone)
{
    LogHelper::Init();
    const qsizetype before = LogHelper::Logs().size();
    peer.close();
    Probe(false);
    Run(10.5);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_FALSE(LogHelper::Logs().mid(before).contains(peer.Url())) << "a scan would log every empty address";
}

TEST_F(Sockets, ALookupIsRetriedBehindTheOfflinePanelAndNeedsATrustedServer)
{
    Answer<ServerStatusCommand> status;
    Settings::Get().trustedCertificate.clear();
    OneShot::SendRequestTypeWS<ServerStatusCommand>(school.SocketUrl(), R"({"cmd":"status","mac":"AA"})", status);
    Run(15);
    EXPECT_EQ(panels.countdowns, 2);

    // The request is not sent again: the pending one succeeds on a later retry, and its failed
    // attempts have not counted as answers.
    Settings::Get().trustedCertificate = school.CertificatePath();
    Run(6);
    EXPECT_EQ(status.calls, 1);
    EXPECT_FALSE(panels.shown);
}

struct RecordingQueue : IRequestQueue
{
    void SendAndWaitRequest(RequestBuilder chain, bool addToLast) override
    {
        chains.insert(addToLast ? chains.end() : chains.begin(), std::move(chain));
    }
    void ClearRequests() override { chains.clear(); }
    void WsMessage(DataId, const QString& text) override
    {
        // A message becomes the response of the front request only, and is dropped when nothing is
        // queued.
        if (!chains.empty())
            chains[0].requests[0].rawResponse = text;
    }

    std::vector<RequestBuilder> chains;
};

TEST_F(Sockets, TheLookupClientGetsPastAFailureAndReplacesALostSocket)
{
    const auto queue = std::make_shared<RecordingQueue>();
    const auto complete = [&](bool success) {
        queue->chains[0].requests[0].callback(queue->chains[0].requests[0], success);
    };
    EkelintaWSApi api([&](const auto&) { return queue; });
    Answer<ServerStatusCommand> status;
    api.GetIp(peer.Url(), "AA", status);
    Settle();
    complete(false);

    api.GetIp(peer.Url(), "BB", status);
    // The failed request for AA may no longer stand at the front, or this would still read its
    // data.
    EXPECT_EQ(queue->chains.at(0).requests.at(0).data, R"({"cmd":"status","mac":"BB"})");
    peer.client->sendTextMessage(R"({"lIP":"10.0.0.9"})");
    Settle();
    complete(true);
    EXPECT_EQ(status.value.value().lIP, "10.0.0.9");

    peer.client->abort();
    Run(16);
    api.GetIp(peer.Url(), "CC", status);
    Settle();
    // AA and BB shared the first connection, and only the lookup after the abort needed a second.
    EXPECT_EQ(peer.connections, 2);
}

struct Frame
{
    QByteArray GetBytes() const { return "\x01"; }
    QString GetDebugDataAsText() const { return "dump"; }
    bool HoldsSecret() const { return true; }

    QString tag = "wifi";
    std::optional<int> code = 21;
};

TEST(Chains, OnlyTheLastRequestCompletesTheChainAndSecretsStayMarked)
{
    RecordingQueue queue;
    // A chain without requests has no last one to carry its completion. It must not stand before
    // the chain that is sent next.
    RequestBuilder::Create("empty").AddRange(std::vector<Frame>(), DataId::Status).OnComplete([] {}).Send(queue);
    RequestBuilder::Create("setup")
        .Add(Frame(), DataId::ReadSSID, 5.0f)
        .Add("ping", "2")
        .OnComplete([] {})
        .SendAsFirst(queue);

    const std::vector<EKelintaRequest>& requests = queue.chains.at(0).requests;
    ASSERT_EQ(requests.size(), 2u);
    // The first request has no callback, because the completion of the chain hangs on the last one
    // alone.
    EXPECT_TRUE(requests[0].isRaw && requests[0].holdsSecret && !requests[0].callback);
    EXPECT_EQ(requests[0].timeout, 5.0f);
    EXPECT_TRUE(!requests[1].isRaw && requests[1].responseId == DataId::None && requests[1].callback);
}

} // namespace
