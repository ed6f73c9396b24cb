/*
 * Checks how the request queue orders, replaces, fails and drops chains of messages, using a real
 * local WebSocket server that records what it hears and never answers. Chains are built with
 * RequestBuilder and sent to the queue; Run then alternates Qt events with frames, so that
 * messages travel and timeouts pass. Replies are handed straight to the queue through WsMessage.
 * The recorded text therefore shows exactly what left the queue, and in which order.
 */
#include "device/link/RequestHelper.h"

#include "engine/core/PendingWork.h"
#include "net/socket/WebSocketEx.h"
#include "tests/support/Frames.h"

#include <QCoreApplication>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gmock/gmock.h>

/// A queue on a socket to a server that only listens.
class Requests : public testing::Test
{
protected:
    Requests()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* peer = server.nextPendingConnection();
            // Qt leaves the returned socket to the caller, so the server is made its parent and
            // deletes it.
            peer->setParent(&server);
            QObject::connect(peer, &QWebSocket::textMessageReceived,
                             [this](const QString& text) { heard += text.toStdString(); });
        });
        const auto socket =
            std::make_shared<WebSocketEx>(server.serverUrl().toString(), false, nullptr, WsTarget::ServerWSApi);
        // The queue is attached before the connection starts, so it misses nothing that the socket
        // reports.
        queue.emplace(socket);
        socket->ConnectAsync();
    }

    static void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Events are handled at least once per frame, and again until background work is done,
            // so the frame sees its results.
            do {
                QCoreApplication::processEvents();
            } while (PendingWork::Count() > 0);
            Frames::Step();
        }
    }

    /// "A" waits for any reply, and "B" follows it; `outcome` is set when "A" ends.
    void SendAskThenTell(std::optional<bool>& outcome)
    {
        RequestBuilder::Create("ask")
            .Add("first", "A", DataId::Any)
            .OnComplete({test, [&outcome](const EKelintaRequest&, bool success) { outcome = success; }})
            .Add("second", "B")
            .Send(*queue);
    }

    QWebSocketServer server{{}, QWebSocketServer::NonSecureMode};
    std::string heard;
    std::optional<RequestHelper> queue;
    Lifetime test;
};

TEST_F(Requests, AChainReplacesTheWaitingOneOfItsTagAndNeverInterrupts)
{
    std::optional<QString> reply;
    RequestBuilder::Create("ask")
        .Add("ask", "A", DataId::Any)
        .OnComplete({test, [&](const EKelintaRequest& request, bool) { reply = request.rawResponse; }})
        .Send(*queue);
    RequestBuilder::CreateAndSendString("time", *queue, "1");
    RequestBuilder::Create("empty").Send(*queue);
    RequestBuilder::CreateAndSendString("ask", *queue, "B");
    RequestBuilder::CreateAndSendString("time", *queue, "2");
    RequestBuilder::Create("urgent").Add("urgent", "!").SendAsFirst(*queue);
    Run(10);
    // "A" still waits for its reply, and even the urgent chain has to stay behind it.
    EXPECT_EQ(heard, "A");

    queue->WsMessage(DataId::Any, QString("yes"));
    Run(10);
    EXPECT_EQ(reply, "yes");
    // "B" did not replace "A", which was already on its way. The later "time" chain removed the
    // waiting "1" and joined the end, hence "2" after "B". The empty chain blocked nothing.
    EXPECT_EQ(heard, "A!B2");
}

TEST_F(Requests, AFailedChainSendsNoMoreAndHoldsUpTheRestUntilCleared)
{
    std::optional<bool> outcome;
    SendAskThenTell(outcome);
    RequestBuilder::CreateAndSendString("next", *queue, "C");
    // The wait has not run out after 25 frames, but has by 85.
    Run(25);
    EXPECT_EQ(outcome, std::nullopt);
    Run(60);
    EXPECT_EQ(outcome, false);

    queue->ClearRequests();
    RequestBuilder::CreateAndSendString("fresh", *queue, "D");
    Run(5);
    // Neither "B", the rest of the failed chain, nor "C", queued behind it, was ever sent.
    EXPECT_EQ(heard, "AD");
}

// Left running, a cleared chain would still time out, call back and send its rest.
TEST_F(Requests, AClearedChainNeitherCallsBackNorSendsItsRest)
{
    std::optional<bool> outcome;
    SendAskThenTell(outcome);
    Run(5);
    queue->ClearRequests();
    queue->WsMessage(DataId::Any, QString("late"));
    // With the 5 frames before, this is longer than the 85 within which an uncleared chain fails.
    Run(90);

    EXPECT_EQ(outcome, std::nullopt);
    EXPECT_EQ(heard, "A");
}
