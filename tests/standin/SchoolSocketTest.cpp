#include "standin/school/mail/MailSink.h"
#include "tests/standin/SchoolFixture.h"

#include <QProcess>
#include <QWebSocket>

namespace Standin {
namespace {

using namespace std::chrono_literals;

class SchoolSocket : public SchoolFixture
{
protected:
    SchoolSocket()
    {
        socket.setSslConfiguration(Tls());
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& frame) { frames << frame; });
    }

    bool Open(const QString& path)
    {
        socket.open(QUrl(school.SocketUrl(path)));
        // Connecting passes through other states first, so this waits for either outcome:
        // connected, or back to unconnected after a refusal.
        WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState || IsClosed(); });
        return !IsClosed();
    }

    bool Join(const Demo::Person& person, int group)
    {
        return Open(QString("socket.io/?role=teach&group=%1&token=%2&EIO=3&transport=websocket")
                        .arg(group)
                        .arg(school.TokenFor(person)));
    }

    bool IsClosed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    /// The data of the events of that name that have come since the last call; a ping makes sure that none is late.
    Json Events(const char* name)
    {
        // "2" is the protocol's ping and "3" its answer. Frames arrive in order, so whatever the
        // school sent before the answer is in the list by then.
        socket.sendTextMessage("2");
        EXPECT_TRUE(WaitFor([&] { return frames.contains("3"); }));
        Json found = Json::array();
        // Takes the whole list, so events of other names are dropped with it. In a frame such as
        // 42["result",{...}] the data is the second element after the prefix.
        for (const QString& frame : std::exchange(frames, {}).filter(QString("42[\"%1\"").arg(name)))
            found.push_back(ParseJson(frame.mid(2).toUtf8())[1]);
        return found;
    }

    Json SendExercise(const QString& command)
    {
        socket.sendTextMessage(R"(42["generate_sequance_custom",)" + command + ']');
        // Results that came before this call are lost here, as Events empties the list.
        return Events("sequance").at(0)["hashSequence"];
    }

    QStringList frames;
    QWebSocket socket;
};

TEST_F(SchoolSocket, OnlinePupilsJoinAndAnswerTheCurrentExercise)
{
    ASSERT_TRUE(Join(Demo::Teacher, 11));
    // The handshake brings two frames, the session's opening and the connect message. Events would
    // discard them, so they are checked first.
    ASSERT_TRUE(WaitFor([&] { return frames.size() == 2; }));
    EXPECT_TRUE(frames[0].startsWith(R"(0{"sid":)") && frames[1] == "40");
    socket.sendTextMessage(R"(42["start_lesson"])");
    EXPECT_EQ(Events("info_lesson").size(), 1U);
    clock.Advance(1s);
    EXPECT_EQ(Events("connect_student"), Json::array({111, 112}));

    SendExercise(R"({"sequence":["+1","+1"],"speed":1})");
    // Adds up to 5 - 3 + 10 = 12, the answer expected below. Three numbers at speed 2 take the six
    // seconds that the clock moves next.
    const Json hash = SendExercise(R"({"sequence":["+5","-3","+10"],"speed":2})");
    clock.Advance(6s);
    EXPECT_EQ(Events("result"), Json::array()) << "the first exercise was called off, and the second is still shown";
    clock.Advance(3s);
    Json results = Events("result");
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0]["result"]["hashSequence"], hash);
    EXPECT_EQ(results[0]["response"], "12");
    EXPECT_NE(results[1]["response"], "12") << "this pupil gets every second one wrong";

    SendExercise(R"({"abacus":12,"factor":7,"speed":2})");
    // Only pupil 112 is left to answer, so a single result comes, with 12 × 7 = 84.
    school.Classroom().Leave(111);
    clock.Advance(2900ms);
    results = Events("result");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]["response"], "84");
}

TEST_F(SchoolSocket, OnlyTheGroupsTeacherGetsInAndMayComeBack)
{
    // A pupil's token does not open a lesson, and a teacher's does so only for a fitting group.
    EXPECT_FALSE(Join(Demo::Beginner, 11));
    EXPECT_FALSE(Join(Demo::Teacher, 99));

    ASSERT_TRUE(Join(Demo::Teacher, 12));
    school.Classroom().Cut();
    // Without this wait, Open could still read the state of the old connection and report success
    // too early.
    ASSERT_TRUE(WaitFor([&] { return IsClosed(); }));
    ASSERT_TRUE(Join(Demo::Teacher, 12));
    school.Stop();
    ASSERT_TRUE(WaitFor([&] { return IsClosed(); }));
    school.Start();
    EXPECT_TRUE(Join(Demo::Teacher, 12));
}

TEST_F(SchoolSocket, TheLookupKnowsRegisteredDevices)
{
    school.Data().Insert("devices", {{"mac", "02-00-00-00-00-09"}, {"address", "127.77.0.9"}});
    // Lookups use bare JSON without the event prefix, so their replies are read from the list
    // directly. An unknown MAC comes back without an address.
    ASSERT_TRUE(Open(""));
    socket.sendTextMessage(R"({"cmd":"status","mac":"02-00-00-00-00-09"})");
    socket.sendTextMessage(R"({"cmd":"status","mac":"other"})");
    ASSERT_TRUE(WaitFor([&] { return frames.size() == 2; }));
    EXPECT_EQ(ParseJson(frames[0].toUtf8())["lIP"], "127.77.0.9");
    EXPECT_EQ(frames[1], R"({"mac":"other"})");
}

TEST_F(SchoolSocket, TheMailSinkTakesMailFromItsAccountOnly)
{
    const auto send = [&](const QString& password) {
        QProcess python;
        python.start("python3", {"-c",
                                 "import smtplib, sys\n"
                                 "mail = smtplib.SMTP('127.0.0.1', int(sys.argv[1]), 'client')\n"
                                 "mail.login(sys.argv[2], sys.argv[3])\n"
                                 "mail.sendmail('a@b.test', 'c@d.test', 'Subject: Hi\\n\\n.dot\\n')\n",
                                 QString::number(school.MailPort()), MailSink::Login, password});
        // The school answers from this process, so a blocking wait for Python would keep it from
        // replying. A refused login raises an exception in Python, which ends it with a nonzero
        // code.
        return WaitFor([&] { return python.state() == QProcess::NotRunning; }) && python.exitCode() == 0;
    };
    EXPECT_FALSE(send("guess"));
    EXPECT_TRUE(send(MailSink::Password));
    ASSERT_EQ(school.Mails().size(), 1U);
    EXPECT_EQ(school.Mails()[0].to, QStringList{"c@d.test"});
    // SMTP doubles a dot at the start of a line, and smtplib turns line ends into CRLF. The sink
    // must take the extra dot away but keep the CRLFs.
    EXPECT_EQ(school.Mails()[0].data, "Subject: Hi\r\n\r\n.dot\r\n");
}

} // namespace
} // namespace Standin
