/*
 * Puts the link between the app and simulated abacuses through trouble such as silence, damaged
 * frames, power loss, a refused assignment, a stranger at the address and tasks that cannot be
 * delivered. SetUp signs a pupil in and connects one device, so the tests start from an assigned
 * link. A test typically sets a fault on the device, lets time run and compares what the device
 * heard with what EKManager reports. Further tests read the log lines and watch the pop-ups.
 */
#include "app/AppSettings.h"
#include "device/EKManager.h"
#include "device/discovery/LocalScanManager.h"
#include "device/games/EKInput.h"
#include "device/link/EKelinta.h"
#include "device/protocol/RequestData.h"
#include "device/ui/EKNotification.h"
#include "foundation/log/LogHelper.h"
#include "net/events/ServerCommand.h"
#include "tests/support/DeviceJourney.h"

#include <numeric>

using Standin::AbacusFault;
using Standin::Wire::Command;

class Link : public DeviceJourney
{
protected:
    // The connection and the assignment made here are already in the device's counters: a test
    // that expects one connection means this one.
    void SetUp() override
    {
        EnterAs(Demo::Beginner);
        UseAbacus(abacus);
    }

    // The running totals of such a task are 1, 2, 3 and so on up to items, and these are the
    // targets the device should hold.
    static TaskGame CountingTask(int items)
    {
        return EKInput::CreateTask(GameType::Flash, 3, 1000, 0, false, false, QStringList(items, "+1"), std::nullopt);
    }

    // Members are initialised before SetUp runs, so the device exists by then. The reference must
    // not be used once abacuses has been cleared.
    Standin::Abacus& abacus = AddAbacus();
    Lifetime test;
};

TEST_F(Link, AnIdleDeviceStaysOnOneConnectionEvenWhenAskedToConnectAgain)
{
    EKManager::I()->ConnectByMac(abacus.Mac());
    // Counted as a difference, since polling may have begun in SetUp. Ten polls in Run(21) means
    // one about every two.
    const int polls = abacus.CountOf(Command::Status);
    Run(21);

    EXPECT_NEAR(abacus.CountOf(Command::Status) - polls, 10, 1);
    EXPECT_EQ(abacus.ConnectionCount(), 1);
}

TEST_F(Link, ASilentDeviceIsReconnectedAndAssignedAgain)
{
    abacus.SetFault(AbacusFault::Silent);
    // The device still holds its socket, so the loss has to be noticed from the missing answers.
    // The fault is lifted afterwards to let the reconnect succeed.
    ASSERT_TRUE(RunUntil([] { return !EKManager::IsSelectedConnected(); }, 9));
    abacus.SetFault(AbacusFault::Silent, false);

    ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }));
    // Once in SetUp and once after the reconnect.
    EXPECT_EQ(abacus.CountOf(Command::Assign), 2);
    EXPECT_EQ(EKManager::Selected()->connectedCount, 2);
}

TEST_F(Link, DamagedAndUnreadableFramesChangeNothing)
{
    abacus.SetFault(AbacusFault::BadChecksum);
    abacus.SetBeads(42);
    Step(3);
    abacus.SetFault(AbacusFault::BadChecksum, false);
    for (const char* frame : {"", "00", "0000", "80 40 535C", "D4 10 CBD2"})
        abacus.SendRaw(QByteArray::fromHex(frame));
    Step(3);
    // The beads went to 42 while the checksums were bad, so that number must not have been taken
    // over. It then arrives with a later intact frame, without the beads moving again and on the
    // same connection.
    EXPECT_EQ(EKManager::GetLastDigits(), 0);

    EXPECT_TRUE(RunUntil([] { return EKManager::GetLastDigits() == 42; }));
    EXPECT_EQ(abacus.ConnectionCount(), 1);
}

TEST_F(Link, PowerOffDropsTheLinkAndPowerOnBringsANewOne)
{
    QStringList events;
    EKManager::I()->OnDisconnect.Subscribe(test, [&] { events << "disconnect"; });
    EKManager::I()->OnPowerOff.Subscribe(test, [&] { events << "power off"; });
    abacus.PowerOff();
    Step(3);
    // The order is part of the check: the disconnect is reported before the power-off.
    EXPECT_THAT(events, testing::ElementsAre("disconnect", "power off"));
    EXPECT_FALSE(EKManager::Selected());

    Run(5);
    abacus.PowerOn();
    ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }));

    EKManager::I()->PowerOffAll();
    Run(2);
    EXPECT_FALSE(abacus.IsListening());
}

TEST_F(Link, AnotherDeviceAtTheAddressIsNotTakenForOurs)
{
    // Noted first, because clearing abacuses removes the device that abacus refers to. The
    // stranger then listens at the same address with another MAC.
    const QString ours = abacus.Mac();
    abacuses.clear();
    Standin::Abacus stranger("127.77.0.3", "02-AB-AC-05-00-99", clock);

    // Both halves are needed: Links could be empty before the stranger has even been tried.
    ASSERT_TRUE(RunUntil([&] { return stranger.ConnectionCount() > 0 && EKManager::I()->Links().empty(); }));
    EXPECT_FALSE(LocalScanManager::GetResultByMac(ours));
    Run(25);
    EXPECT_FALSE(stranger.IsAssigned());
    EXPECT_TRUE(EKManager::I()->Links().empty());
}

TEST_F(Link, WithTheLocalSearchOffTheLookupServerTellsTheAddress)
{
    AppSettings::IsOfflineScan = false;
    for (const bool overKeptSocket : {false, true}) {
        Edition::Current().isTestMode = overKeptSocket;
        // Without this, IsReady would hold at once from the connection before, and the lookup
        // would not be tested.
        EKManager::I()->LogoutAll();
        const auto link = EKManager::I()->ConnectByMac(abacus.Mac());
        ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }, 5));
        EXPECT_EQ(link->Number, "1");
    }
}

TEST_F(Link, ARefusedAssignDropsTheLinkUntilDiscoveryTriesAgain)
{
    abacus.SetFault(AbacusFault::Busy);
    abacus.DropConnections();
    ASSERT_TRUE(RunUntil([] { return !EKManager::Selected(); }, 3));

    // The three are the assignment in SetUp, the refused one after the drop and the next try by
    // discovery.
    ASSERT_TRUE(RunUntil([&] { return abacus.CountOf(Command::Assign) == 3; }, 12));
    Run(1);
    EXPECT_FALSE(IsShown("DevicePopup"));

    abacus.SetFault(AbacusFault::Busy, false);
    EXPECT_TRUE(RunUntil([&] { return IsReady(abacus); }, 12));
}

TEST_F(Link, ATaskOf45ItemsArrivesWholeOnOneConnection)
{
    int chunks = 0;
    std::optional<bool> allRight;
    const QObject listener;
    QObject::connect(&abacus, &Standin::Abacus::Heard, &listener, [&](const QByteArray& frame) {
        // Frames with this first byte are counted as the chunks of the task, three for 45 items.
        // Each one moves the beads to a new number, 101, 102, 103, so the device has a change to
        // report in between.
        if (!frame.startsWith('\x81'))
            return;
        // A status and a tick between the chunks must not start the task anew.
        abacus.SetBeads(100 + ++chunks);
    });
    EKManager::I()->OnGetBatteryAndWiFi.Subscribe(test, [](EKelinta& link, quint8, qint8) { link.KeepAlive(); });
    EKInput::I()->OnEASubmit.Subscribe(test, [&](bool isRight, const MsgTestClass1Stats&) { allRight = isRight; });
    abacus.pupil.manner = Standin::Manner::Right;

    TaskGame game = CountingTask(45);
    EKManager::I()->SendEATask(game, abacus.Mac());
    ASSERT_TRUE(RunUntil([&] { return allRight.has_value(); }, 70));

    std::vector<int> targets(45);
    std::iota(targets.begin(), targets.end(), 1);
    EXPECT_EQ(abacus.Task().Targets(), targets);
    EXPECT_EQ(chunks, 3);
    EXPECT_EQ(abacus.ConnectionCount(), 1);
    EXPECT_EQ(allRight, true);
}

TEST_F(Link, ATaskThatCannotBeDeliveredIsDroppedAndBlocksNoOther)
{
    TaskGame negative = CountingTask(1);
    // The running totals are 1 and -1, and a negative one cannot be delivered. The task has to be
    // dropped, or those after it would wait behind it.
    negative.sequence = {"+1", "-2"};
    EKManager::I()->SendEATask(negative, abacus.Mac());
    Run(2);

    int tries = 0;
    EKManager::I()->OnTestClass1Ack.Subscribe(test, [&] { ++tries; });
    abacus.SetFault(AbacusFault::RejectsTask);
    TaskGame rejected = CountingTask(2);
    EKManager::I()->SendEATask(rejected, abacus.Mac());
    Run(40);
    // The rejected task is acknowledged four times and then given up, with the link renewed along
    // the way.
    EXPECT_EQ(tries, 4);
    EXPECT_GT(abacus.ConnectionCount(), 1);

    abacus.SetFault(AbacusFault::RejectsTask, false);
    TaskGame good = CountingTask(2);
    EKManager::I()->SendEATask(good, abacus.Mac());
    Run(2);
    EXPECT_THAT(abacus.Task().Targets(), testing::ElementsAre(1, 2));
}

TEST_F(Link, ASetupLinkTakesTheMacSendsItsChainAndKeepsThePasswordOutOfTheLog)
{
    auto& fresh = AddAbacus();
    fresh.StartSetup(QHostAddress("127.77.1.1"));
    QString traffic;
    EKManager::I()->OnLogMessage.Subscribe(test, [&](EKelinta*, WSLogType, const QString& line) { traffic += line; });
    const auto link = EKManager::I()->GetEKelintaForSetup("Abacus");
    link->SetWebsocketMode(EKelinta::UrlOf("127.77.1.1"), EKMode::Setup);

    bool isDone = false;
    // The requests go out as one chain, and OnComplete reports on the whole of it. isDone takes
    // over the success flag, so a failed chain shows up as a wait that runs out.
    RequestBuilder::Create("RecordWiFiData")
        .Add(RequestData::RecordWiFiData("Home", "s3cret").value(), DataId::None)
        .Add(RequestData::ModeAfterSSidData(), DataId::ReadSSID)
        .OnComplete({test, [&](const EKelintaRequest&, bool success) { isDone = success; }})
        .Send(*link);
    ASSERT_TRUE(RunUntil([&] { return isDone; }));

    EXPECT_EQ(link->MAC(), fresh.Mac());
    EXPECT_EQ(fresh.NetworkPassword(), "s3cret");
    // A setup link learns the MAC of the device but does not assign it to the pupil.
    EXPECT_FALSE(fresh.IsAssigned());
    EXPECT_TRUE(traffic.contains("RecordWiFiData, Home"));
    // The password is looked for as text and as hex bytes, in the link's own messages and in the
    // general log. The network name may appear.
    for (const char* leak : {"s3cret", "73-33-63"})
        EXPECT_FALSE((traffic + LogHelper::Logs()).contains(leak)) << leak;
}

TEST_F(Link, AReceivedLineShowsTheReplyThenTheSocketMessageThenItsBytes)
{
    QStringList received;
    EKManager::I()->OnLogMessage.Subscribe(test, [&](EKelinta*, WSLogType type, const QString& line) {
        if (type == WSLogType::Received)
            received << line;
    });
    ASSERT_TRUE(RunUntil([&] { return !received.filter(" say: Status ").isEmpty(); }));

    const QString line = received.filter(" say: Status ").first();
    // indexOf gives -1 for a part that is absent, so the comparison of the three positions checks
    // presence and order together.
    const qsizetype reply = line.indexOf(" say: Status (0x16) ");
    const qsizetype message = line.indexOf("}\nMessageEventArgs:{");
    const qsizetype raw = line.indexOf("}\nRaw: Status(0x10): ");
    ASSERT_TRUE(reply >= 0 && message > reply && raw > message) << line.toStdString();
    const QString socketMessage = line.mid(message, raw - message);
    // Section -1 is the text after the last line break, the bytes as base64, which the socket
    // message has to repeat as its RawData.
    const QString base64 = line.section('\n', -1);
    EXPECT_TRUE(socketMessage.contains(R"("RawData": ")" + base64 + '"')) << line.toStdString();
    EXPECT_TRUE(socketMessage.contains(R"("IsBinary": true)")) << line.toStdString();
}

// Either would otherwise leave a connecting notice up, or drop the connection for another one to the same device.
TEST_F(Link, AConnectedLinkIsLeftAloneByALateConnectAndByAScanResult)
{
    // The delayed connect falls due during Run(3), after the scan result has been handed over;
    // both meet a link that is already up.
    EKManager::I()->ConnectByMac(abacus.Mac(), {}, {.delay = 1});
    ServerStatusCommand found;
    found.mac = abacus.Mac();
    found.lIP = abacus.Address().toString();
    EKManager::I()->ConnectByScanResult(found);
    Run(3);

    EXPECT_FALSE(IsShown("DeviceConnecting"));
    EXPECT_TRUE(IsReady(abacus));
    EXPECT_EQ(abacus.ConnectionCount(), 1);
}

// The first pop-up's time would otherwise close the one that came after it.
TEST_F(Link, ANewPopupKeepsItsOwnTime)
{
    EKNotification& popup = *EKManager::I()->abacusNotification;
    popup.Show([] { return QString("First"); }, [] { return QString(); }, AbacusState::Connected, {}, 3);
    Run(2);
    // The first pop-up's time of 3 would end one after this call. A time of 0 sets no end, so the
    // second is still there after Run(5).
    popup.Show([] { return QString("Second"); }, [] { return QString(); }, AbacusState::NotFound, {}, 0);
    Run(5);
    EXPECT_TRUE(IsShown("DevicePopup"));
    EXPECT_TRUE(Shows("Second"));
}

TEST_F(Link, ADeviceThatIsNeverFoundGetsItsPopup)
{
    EKManager::I()->ConnectByMac("02-00-00-00-00-00", {}, {.delay = 1});
    ASSERT_TRUE(WaitFor("DeviceConnecting"));
    Run(4);
    Screenshot("connecting");
    // The link's KeepAlive is called by hand, 300 times, with Run(60) put in after the 101st call.
    // The link is looked up anew for each call, so it must still exist after that wait.
    for (int tick = 0; tick < 300; ++tick) {
        EKManager::I()->GetByMac("02-00-00-00-00-00")->KeepAlive();
        if (tick == 100)
            Run(60);
    }
    Run(1);
    EXPECT_TRUE(Shows(Said("AbacusNotFound")));
    EXPECT_FALSE(IsShown("DeviceConnecting"));
    Screenshot("not-found");
}
