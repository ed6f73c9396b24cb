/*
 * Drives a simulated abacus over a real WebSocket and compares the frames it sends, as hexadecimal
 * text. Peer plays the application: Say appends a checksum, sends a frame and returns what came
 * back, while Take collects what has arrived so far. The device's time comes from a ManualClock,
 * so timed frames appear after the clock is advanced, and After does both steps. Frames left
 * untaken show up in the next Take, which is why a few tests drain the greeting first.
 */
#include "standin/abacus/AbacusConsole.h"

#include <QTest>
#include <QWebSocket>

#include <gmock/gmock.h>

using namespace Standin;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using Frames = std::vector<std::string>;

/// Tests run side by side, so each takes addresses of its own.
QHostAddress OwnAddress(int host)
{
    // The low two bits hold the host, so it must stay within 0 to 3, and the process id fills the
    // 21 bits above. Process 5 with host 1 ends in 5 * 4 + 1 = 21, while process 6 starts at 24,
    // so neighbours do not collide.
    return QHostAddress(0x7F800000 | (static_cast<quint32>(QCoreApplication::applicationPid()) & 0x1FFFFF) << 2 | host);
}

/// An application that speaks hexadecimal. It adds and checks the checksums.
class Peer
{
public:
    explicit Peer(const QHostAddress& address)
    {
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
            // A frame that ends in its own checksum, high byte first, sums to zero. The two
            // checksum bytes are then cut off, so expectations list the payload alone.
            _frames.push_back(Wire::Checksum(frame) == 0 ? frame.chopped(2).toHex(' ').toStdString() : "damaged");
        });
        QObject::connect(&_socket, &QWebSocket::pong, [this] { _isSettled = true; });
        _socket.open(QUrl("ws://" + address.toString() + ":8081/"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return _socket.state() == QAbstractSocket::ConnectedState; }));
    }

    /// All that the device has sent by now: its pong comes after it.
    Frames Take()
    {
        // Cleared before the ping, or the pong of an earlier Take would end the wait at once.
        _isSettled = false;
        _socket.ping();
        EXPECT_TRUE(QTest::qWaitFor([this] { return _isSettled; }));
        return std::exchange(_frames, {});
    }

    Frames Say(const QByteArray& hex)
    {
        const QByteArray frame = QByteArray::fromHex(hex);
        _socket.sendBinaryMessage(frame + Wire::Writer().PutHighFirst(Wire::Checksum(frame), 2).Bytes());
        return Take();
    }

    void Close() { _socket.close(); }

private:
    Frames _frames;
    bool _isSettled = false;
    // Declared last and so destroyed first: signals the socket sends while closing still find
    // _frames and _isSettled alive.
    QWebSocket _socket;
};

const QByteArray AssignFrame = "0180 00 10 44332211 ffffff00";

class SimulatedAbacus : public testing::Test
{
protected:
    /// Assigns the device and sets its clock to 0x10000.
    void Assign()
    {
        peer.Say(AssignFrame);
        peer.Say("1180 0000010000000000");
    }

    Frames After(std::chrono::milliseconds span)
    {
        clock.Advance(span);
        return peer.Take();
    }

    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'700'000'000)};
    Abacus abacus{OwnAddress(1), "3C-61-05-11-22-33", clock};
    // Comes after the abacus because its constructor connects at once and waits for the device to
    // accept.
    Peer peer{OwnAddress(1)};
};

TEST(AbacusWire, ChecksumIsXmodem)
{
    // The digits 1 to 9 are the customary check input for CRC-16 variants, and 0x31C3 is the
    // XMODEM result.
    EXPECT_EQ(Wire::Checksum(QByteArray("123456789")), 0x31C3);
}

TEST_F(SimulatedAbacus, GreetsAndServesOneMasterAtATime)
{
    EXPECT_THAT(peer.Take(),
                ElementsAre("88 00 03 03 72 02 00 00 00 00 00 cc 06 01 00 3c 61 05 11 22 33 00 00 00 ff ff ff"));
    abacus.SetBeads(12345);
    // The beads travel as packed decimal, two digits to a byte: 12345 arrives as 01 23 45.
    EXPECT_THAT(peer.Say(AssignFrame), ElementsAre("d8 02 00 44 33 22 11 01", "d8 10 00 01 23 45 00 00 cc 06"));
    EXPECT_THAT(peer.Say("1180 0000010000000000"), ElementsAre(StartsWith("d4 10")));

    Peer probe(OwnAddress(1));
    EXPECT_THAT(probe.Take(), ElementsAre(StartsWith("c4 00")));
    EXPECT_THAT(probe.Say("0180 00 10 01000000 ffffff00"), ElementsAre("c4 02 00 00 00 00 00 86"));

    peer.Close();
    // The device learns of the closed socket through the event loop, so a second master that asked
    // straight away could still be refused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !abacus.IsAssigned(); }));
    EXPECT_THAT(probe.Say("0180 00 10 01000000 ffffff00").at(0), "d4 02 00 01 00 00 00 01");
}

TEST_F(SimulatedAbacus, PlaysAStepGame)
{
    Assign();
    abacus.pupil.script = {Manner::Right, Manner::Wrong};
    const QByteArray first = "8780 00 00 aabbccdd 25000000 0a00";
    // The time is written low byte first: 68 10 01 00 is 0x11068, 4200 ms past the 0x10000 that
    // Assign set. Further down, f8 11 01 is 0x111F8, or 4600 ms, the sum of the 100 ms and 4500 ms
    // advanced by then.
    const std::string announced = "d4 88 06 00 00 00 00 00 cc 06 aa bb cc dd 00 00 68 10 01 00 00 00 00 00";
    EXPECT_THAT(peer.Say(first), ElementsAre(announced));
    // A repeated frame brings no answer of its own; the announcement is seen again once 100 ms
    // have passed.
    EXPECT_THAT(peer.Say(first), IsEmpty());
    EXPECT_THAT(After(100ms), ElementsAre(announced));

    EXPECT_THAT(After(4500ms), ElementsAre(StartsWith("d4 88 07 00 00 00 00 00 cc 06 aa bb cc dd 00 01"),
                                           StartsWith("d4 88 07 00 00 25 00 00 cc 06 aa bb cc dd 00 03 f8 11 01")));

    peer.Say("8780 01 00 aabbccdd 30000000 0a00");
    EXPECT_THAT(After(1s), ElementsAre(StartsWith("d4 88 07 00 00 31 00 00 cc 06 aa bb cc dd 01 01")));
    abacus.PressButton();
    EXPECT_THAT(peer.Say("8780 c7 01 aabbccdd 30000000 0a00"),
                ElementsAre(StartsWith("d4 88 07 00 00 31 00 00 cc 06 aa bb cc dd 01 21"),
                            StartsWith("d4 88 07 00 00 31 00 00 cc 06 aa bb cc dd c7 22")));
    // The second step asked for 30 and the scripted Wrong left 31 on the beads, so the hint has to
    // come from the step and not from the beads.
    EXPECT_EQ(abacus.Hint(), 30);

    // With a zero id the game goes on and still reports 88 07. The same frame under the game's own
    // id brings 88 08, and the beads then go from 31 to 0.
    peer.Say("8780 00 c8 00000000 00000000 0a00");
    EXPECT_THAT(After(100ms), ElementsAre(StartsWith("d4 88 07 00 00 31 00 00 cc 06 aa bb cc dd c7 33")));
    EXPECT_THAT(peer.Say("8780 00 c8 aabbccdd 00000000 0a00"), ElementsAre(StartsWith("d4 88 08")));
    EXPECT_THAT(After(1s), ElementsAre(StartsWith("d4 10 00 00 00 31"), StartsWith("d4 10 00 00 00 00")));
}

TEST_F(SimulatedAbacus, RunsAChunkedTaskThroughToItsResults)
{
    const QByteArray head = "8100 00 14 01020304 0010010000000000 0000 e803 1500 00 00";
    const QByteArray items = QByteArray("01000080 05000080").repeated(10);
    peer.Say(AssignFrame);
    // Refused with 11 because the device has been assigned but its clock is not set yet; the same
    // bytes are accepted after Assign.
    EXPECT_THAT(peer.Say(head + items), ElementsAre("d8 82 01 02 03 04 11"));

    Assign();
    abacus.pupil.manner = Manner::Right;
    abacus.pupil.script = {Manner::Right, Manner::Slow, Manner::Right};
    EXPECT_THAT(peer.Say(head + items), ElementsAre("d4 82 01 02 03 04 00"));
    EXPECT_THAT(peer.Say("8100 14 01 01020304 99000081"), ElementsAre("d4 82 01 02 03 04 00", StartsWith("f4 10 01")));
    EXPECT_EQ(abacus.Task().Targets().size(), 21u);

    // The start in the head, 0x11000, lies 4096 ms after the clock's 0x10000. The last result
    // carries index 0x14, which is 20, the item that came in the second chunk.
    EXPECT_THAT(After(4096ms + 22s).back(), StartsWith("f4 84 14 00 7c 01 00 00 01 02 03 04"));
    EXPECT_THAT(After(2s).back(), StartsWith("f4 84"));
    EXPECT_THAT(peer.Say("0180 03 80"), ElementsAre(StartsWith("f4 86 00 15 01 02 03 04 90 01 00 00 01 00 90 01")));
    EXPECT_THAT(peer.Say("0180 03 81"), ElementsAre(StartsWith("d4 10 00")));
}

TEST_F(SimulatedAbacus, TakesANetworkAndReturnsToItsAddress)
{
    abacus.StartSetup(OwnAddress(2));
    Peer wizard(OwnAddress(2));
    wizard.Take();
    // Both fields have a fixed width padded with zeros, so the name's six UTF-8 bytes take up 33
    // and the password begins right after them.
    const QByteArray name = QString("Дом").toUtf8().leftJustified(33, '\0');
    EXPECT_THAT(wizard.Say("1580 0000" + (name + QByteArray("secret").leftJustified(65, '\0')).toHex()), IsEmpty());
    EXPECT_THAT(wizard.Say("0180 00 08 00"), ElementsAre(StartsWith("88 16 00 00 00 00 00 d0 94 d0 be d0 bc 00")));
    wizard.Say("0180 00 04 f1");

    clock.Advance(2s);
    EXPECT_EQ(abacus.NetworkPassword(), "secret");
    EXPECT_THAT(Peer(OwnAddress(1)).Take(), ElementsAre(testing::HasSubstr("3c 61 05 11 22 33")));
}

TEST_F(SimulatedAbacus, ShowsItsFaults)
{
    // Drains the first greeting, so that the frame sent at power-off stands alone in the later
    // Take.
    peer.Take();
    const std::pair<AbacusFault, std::string> greetings[] = {
        {AbacusFault::BadChecksum, "damaged"},
        {AbacusFault::OldFirmware, "88 00 03 03 64"},
        {AbacusFault::Taken, "c8 00"},
    };
    for (const auto& [fault, greeting] : greetings) {
        abacus.SetFault(fault);
        EXPECT_THAT(Peer(OwnAddress(1)).Take(), ElementsAre(StartsWith(greeting)));
        abacus.SetFault(fault, false);
    }

    abacus.SetFault(AbacusFault::Silent);
    Peer late(OwnAddress(1));
    // Silence holds back the device's frames but not the WebSocket's pong, which Take needs in
    // order to return. The greeting turns up once the fault is lifted.
    EXPECT_THAT(late.Say("0180 03 00"), IsEmpty());
    abacus.SetFault(AbacusFault::Silent, false);
    EXPECT_THAT(late.Take(), ElementsAre(StartsWith("88 00")));

    abacus.PowerOff();
    EXPECT_THAT(peer.Take(), ElementsAre(StartsWith("89 10")));
    clock.Advance(1s);
    EXPECT_EQ(abacus.OpenConnections(), 0);
}

TEST(AbacusConsole, AppliesCommandsToAllDevicesOrOne)
{
    ManualClock clock{QDateTime::currentDateTime()};
    AbacusConsole::Devices devices;
    for (const int host : {1, 2})
        devices.push_back(std::make_unique<Abacus>(OwnAddress(host), "02-00-00-00-00-01", clock));
    const AbacusConsole console(devices, OwnAddress(3));

    for (const char* line : {"25", "@2 -3", " @1  pupil slow"})
        EXPECT_TRUE(console.Run(line)) << line;
    // These name a device that is not there, give no command, name an unknown manner, and leave
    // out a value.
    for (const char* line : {"@3 1", "@1", "pupil clever", "battery"})
        EXPECT_FALSE(console.Run(line)) << line;
    EXPECT_EQ(devices[0]->Beads(), 25);
    EXPECT_EQ(devices[1]->Beads(), 22);
    EXPECT_EQ(devices[0]->pupil.manner, Manner::Slow);
}

} // namespace
