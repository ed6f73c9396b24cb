#include "app/AppSettings.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/registry/EKelintasDB.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/widgets/Dropdown.h"
#include "foundation/language/Lang.h"
#include "foundation/store/QuorApp.h"
#include "foundation/text/StringEx.h"
#include "net/rest/ApiHelper.h"
#include "teacher/game/GameSettingsPanel.h"
#include "teacher/lesson/LessonManager.h"
#include "tests/support/TeacherJourney.h"

#include <QDeadlineTimer>
#include <QProcess>

using namespace std::chrono_literals;
using Quillon::LessonManager;
using Standin::Manner;

namespace {

// The first four get the devices, in this order.
const QString Anna = "Anna Keller", Emil = "Emil Berg", Liis = "Liis Tamm", Mia = "Mia Novak";
// These two have no device and play from home over the socket, as users 111 and 112.
const QString Sofia = "Sofia Rossi", Jakub = "Jakub Dvořák";

class TeacherLesson : public TeacherJourney
{
protected:
    // Leaves the test on the settings panel with the lesson begun. With zero devices the seating
    // is skipped; the default of four gives one to each pupil named for a desk.
    void BeginLesson(int devices = 4)
    {
        EnterAsTeacher();
        AddClassDevices(devices);
        OpenClassList();
        if (devices > 0)
            SeatClass();
        Click("StartLesson");
        ASSERT_TRUE(WaitFor("GameSettingsPanel"));
    }

    // Expects an example to be under way. The marks are read only after six more seconds, not as
    // soon as the panel appears.
    void FinishExample()
    {
        AnswerForClass();
        ASSERT_TRUE(WaitFor("StatGamePanel"));
        Run(6);
    }

    static QString RightAnswer() { return QString::number(LessonManager::I()->GetCurrentResult(-1)); }
    // The list is a copy that is overwritten in place, so the marks come back in the order of the
    // names: {Sofia, Jakub} may become {waiting, right}.
    static QStringList Marks(QStringList pupils = {Anna, Emil, Liis, Mia, Sofia, Jakub})
    {
        std::ranges::transform(pupils, pupils.begin(), MarkOf);
        return pupils;
    }
};

} // namespace

TEST_F(TeacherLesson, DevicesAndPupilsAtHomePlayTogether)
{
    // Jakub, user 112, gets every second answer wrong and the others none. His answers are counted
    // on across the examples: right, then wrong, then right, wrong, right for the three pairs,
    // which makes the multiplication as a whole wrong.
    School().Data().Run("UPDATE online_pupils SET wrong_every = CASE user_id WHEN 112 THEN 2 ELSE 0 END");
    EnterAsTeacher();
    AddClassDevices(4);
    abacuses[1]->pupil.manner = Manner::Wrong;
    OpenClassList();
    SeatClass();
    School().Classroom().Leave(112);
    Run(1);
    School().Classroom().Join(112);
    Run(2);
    EXPECT_EQ(Cell(RowWith("StudentRow", Emil), "Abacus"), abacuses[1]->Mac());
    // Seating holds for the lesson only: the row shows the device while the saved record has no
    // user. After the lesson the cell is empty again.
    EXPECT_EQ(EKelintasDB::GetEkelinta(abacuses[1]->Mac())->user_id, 0);
    Screenshot("class-list");
    Click("StartLesson");

    Click("GameSettingsPanel/S/5");
    Screenshot("game-settings");
    StartExample("Dad", {});
    Run(2.5);
    Screenshot("countdown");
    ASSERT_TRUE(WaitFor("Display"));
    EXPECT_EQ(TextOf("Display"), LessonManager::I()->GetCurrentSeq()->operations[0].operation);
    EXPECT_EQ(TextOf("Progress"), "Step: 1 / 3. Hint: 0.0. Check: 3.0.");
    Screenshot("number");
    ASSERT_TRUE(WaitFor("AnswerScreen"));
    Screenshot("answer");
    AnswerForClass();
    Run(1.2);
    Screenshot("reaction");
    ASSERT_TRUE(WaitFor("StatGamePanel"));
    Run(6);
    EXPECT_EQ(Marks(), QStringList({"right", "wrong", "right", "right", "right", "right"}));
    EXPECT_EQ(ResultOf(Anna, "Answer"), RightAnswer());
    EXPECT_EQ(ResultOf(Anna, "Speed"), "0.40");
    EXPECT_EQ(ResultOf(Sofia, "Answer"), RightAnswer());
    EXPECT_EQ(ResultOf(Sofia, "Speed"), "3.00");
    Screenshot("results");

    Click("NextExample");
    StartExample("Flash", "F/5");
    EXPECT_FALSE(School().Requests("getFlashSeq").empty());
    FinishExample();
    EXPECT_EQ(Marks(), QStringList({"right", "wrong", "right", "right", "right", "wrong"}));

    Click("NextExample");
    Click("GameSettingsPanel/Mult");
    Pick("GameSettingsPanel/Speed", "5");
    Screenshot("multiplication-settings");
    StartExample("Mult", "M/7");
    for (int pair = 0; pair < 3; ++pair)
        AnswerForClass();
    ASSERT_TRUE(WaitFor("StatGamePanel"));
    EXPECT_EQ(Marks(), QStringList({"right", "wrong", "right", "right", "right", "wrong"}));
    EXPECT_EQ(ResultOf(Sofia, "Speed"), "5.00");
    EXPECT_EQ(ResultOf(Anna, "Actions"), "3");

    // Zero puts the lesson at its end, so the question about more time comes up within the two
    // seconds.
    LessonManager::I()->AddTimeToLesson(0);
    Run(2);
    Screenshot("time-up");
    Pick("Extension", "Add 10 minutes");
    Run(11.5);
    // Ten minutes less 11.5 s is about 9:48. Comparing four characters accepts 09:40 to 09:49.
    EXPECT_EQ(TextOf("LessonTime").left(4), "09:4");

    Click("StatGamePanel/EndLesson");
    Click("EndLessonWind/Yes");
    const auto totals = [](const QString& pupil) {
        return ResultOf(pupil, "Answer") + ' ' + ResultOf(pupil, "Mistakes") + ' ' + ResultOf(pupil, "Actions");
    };
    EXPECT_EQ(totals(Anna), "9 0 9");
    // Sofia answered once in each of the first two examples and three times in the multiplication:
    // 1 + 1 + 3 = 5 right. Jakub gave five answers too, with the second and fourth wrong, hence 3
    // and 2.
    EXPECT_EQ(totals(Sofia), "5 0 6");
    EXPECT_EQ(totals(Jakub), "3 2 6");
    EXPECT_EQ(MarkOf(Emil), "wrong");
    Screenshot("lesson-results");
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(abacuses, &Standin::Abacus::IsListening); }));
    Click("ToGroups");
    OpenClassList();
    EXPECT_EQ(Cell(RowWith("StudentRow", Emil), "Abacus"), "");
}

TEST_F(TeacherLesson, TheSideBarsLessonButtonLosesNoPupilAtHome)
{
    BeginLesson();
    std::vector<int> online = QuorApp::onlineStudents;
    // The pupils may come back in another order, so both lists are sorted before they are
    // compared.
    std::ranges::sort(online);
    ASSERT_FALSE(online.empty());

    Click("ToMenu");
    Click("LessonButton");
    Run(2);
    std::vector<int> back = QuorApp::onlineStudents;
    std::ranges::sort(back);
    EXPECT_EQ(back, online);
    EXPECT_TRUE(LessonManager::I()->IsActive());

    // Every pupil, at a desk or at home, still answers and is listed with the results.
    if (IsShown("PreGamePanel"))
        Click("StartLesson");
    ASSERT_TRUE(WaitFor("GameSettingsPanel"));
    StartExample("Dad", "S/5");
    FinishExample();
    EXPECT_EQ(Marks(), QStringList({"right", "right", "right", "right", "right", "right"}));
}

TEST_F(TeacherLesson, ADeviceAndTheSocketComeBackAfterAGap)
{
    BeginLesson();
    StartExample("Dad", "S/5");
    ASSERT_TRUE(WaitFor("Display"));
    // Emil's device drops out while the numbers are shown. His mark is left out of the checks for
    // this example and is back in the one after the gap.
    abacuses[1]->DropConnections();
    FinishExample();
    EXPECT_EQ(Marks({Anna, Liis, Mia, Sofia}), QStringList(4, "right"));

    School().Classroom().Cut();
    // Lets the cut take effect first; otherwise the wait could end at once on the connection from
    // before it.
    Step();
    ASSERT_TRUE(RunUntil([&] { return School().Classroom().IsTeacherConnected() && IsReady(*abacuses[1]); }));
    Run(2);
    EXPECT_EQ(Marks({Anna, Liis, Mia, Sofia}), QStringList(4, "right"));

    Click("NextExample");
    StartExample("Dad", {});
    FinishExample();
    EXPECT_EQ(Marks({Anna, Emil, Liis, Mia, Sofia}), QStringList(5, "right"));
}

TEST_F(TeacherLesson, BeadsMovedDuringAMentalExampleCountAsWrong)
{
    BeginLesson();
    for (const auto& abacus : abacuses)
        abacus->pupil.manner = Manner::Idle;
    Pick("GameSettingsPanel/Place", Said("Brain"));
    StartExample("Dad", "S/9");
    ASSERT_TRUE(WaitFor("Display"));
    const int answer = RightAnswer().toInt();
    // If the answer is 7, Emil shows 8 while the numbers are still coming and 7 afterwards, and is
    // wrong for having moved early. Anna sets 7 on the answer screen and is right; Liis sets 8
    // there and is wrong.
    abacuses[1]->SetBeads(answer + 1);
    ASSERT_TRUE(WaitFor("AnswerScreen"));
    abacuses[0]->SetBeads(answer);
    abacuses[1]->SetBeads(answer);
    abacuses[2]->SetBeads(answer + 1);
    Run(2);
    FinishExample();
    EXPECT_EQ(Marks({Anna, Emil, Liis}), QStringList({"right", "wrong", "wrong"}));
}

TEST_F(TeacherLesson, AnExampleStopsWithCancelAndWithTheLesson)
{
    BeginLesson();
    Click("GameSettingsPanel/Mult");
    Pick("GameSettingsPanel/Speed", "0");
    StartExample("Mult", "M/3");
    ASSERT_TRUE(WaitFor("Display"));
    // At speed 0 the display does not move on by itself: after twenty seconds it still shows a
    // pair, until the teacher clicks ToAnswer.
    Run(20);
    EXPECT_TRUE(TextOf("Display").endsWith("x3"));
    Screenshot("by-hand");
    Click("ToAnswer");
    AnswerForClass("0");
    Click("CancelGame");
    // This leaves a cancelled game time to go on. The single replay_ready and the first device at
    // rest show that it did not.
    Run(15);
    EXPECT_TRUE(IsShown("StatGamePanel"));
    EXPECT_EQ(School().Classroom().Received().filter("replay_ready").size(), 1);
    EXPECT_FALSE(abacuses[0]->Steps().IsRunning());

    Click("NextExample");
    Fill("GameSettingsPanel/Count", "20");
    StartExample("Dad", "S/5");
    LessonManager::I()->AddTimeToLesson(0);
    ASSERT_TRUE(WaitFor("TeacherLessonResults", 11));
    Run(70);
    EXPECT_TRUE(IsShown("TeacherLessonResults"));
    EXPECT_FALSE(IsShown("GamePanel"));
}

TEST_F(TeacherLesson, TimeUpInTheMenuAsksInTheChosenLanguageAndEndsOnTheLessonPage)
{
    BeginLesson(0);
    LessonManager::I()->AddTimeToLesson(0);
    Run(2);
    Pick("Extension", "Add 10 minutes");
    Click("ToMenu");
    Click("SettingsTab");
    Run(0.3);
    Click(QString("Language%1").arg(int(SystemLanguage::German)));
    Click("SettingsWind/Close");

    LessonManager::I()->AddTimeToLesson(0);
    ASSERT_TRUE(WaitFor("LessonContinueWind", 3));
    const QString five = StringEx::Format(Lang::Text("LessonAddMinutes"), {"5"});
    // Proves that the text is not the English one; otherwise the next check could pass without a
    // change of language.
    EXPECT_NE(five, "Add 5 minutes");
    EXPECT_EQ(Find<Dropdown>("Extension")->Options().value(0), five);
    // Unanswered, the lesson ends by itself, and the lesson page shows its results.
    ASSERT_TRUE(WaitFor("TeacherLessonResults", 12));
    EXPECT_TRUE(IsShown("StatGamePanel"));
    EXPECT_FALSE(IsShown("GroupsPanel"));
}

TEST_F(TeacherLesson, TheGrandpaDancesForEveryFifthRightAnswer)
{
    BeginLesson(0);
    Click("GameSettingsPanel/Mult");
    Pick("GameSettingsPanel/Speed", "1");
    Fill("GameSettingsPanel/Count", "7");
    StartExample("Mult", "M/2");
    // An empty answer stands for the right one and "0" for a mistake. The streak reaches 1, falls
    // to 0 and then takes five right answers to reach 5, which uses up the count of seven set
    // above.
    for (const auto& [answer, streak] : {std::pair{"", 1}, {"0", 0}, {"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5}}) {
        AnswerForClass(answer);
        EXPECT_EQ(LessonManager::I()->winStreak, streak);
    }
    Run(3);
    Screenshot("dance");
    EXPECT_TRUE(IsShown("Verdict"));
    EXPECT_TRUE(WaitFor("StatGamePanel", 60));
}

TEST_F(TeacherLesson, AChosenDeviceIsSavedAndAnotherLessonNeedsConsent)
{
    EnterAsTeacher();
    AddClassDevices(2);
    OpenClassList();
    Click(RowWith("StudentRow", Mia).Find("Present"));
    EXPECT_TRUE(IsShown("TeacherReadyHint"));
    Click(RowWith("StudentRow", Mia).Find("ChooseAbacus"));
    Pick("Devices", abacuses[1]->Mac());
    Screenshot("choose-abacus");
    Click("SetAbacusToStudWind/Yes");
    // Unlike seating the class, choosing a device for one pupil writes the pupil's id to the saved
    // record.
    EXPECT_EQ(EKelintasDB::GetEkelinta(abacuses[1]->Mac())->user_id, Demo::Beginner.id);
    EXPECT_FALSE(IsShown("TeacherReadyHint"));
    Click("StartLesson");

    Click("ToMenu");
    OpenClassList("Quick Foxes");
    EXPECT_EQ(TextOf("LessonTime"), "00:00");
    Click("StartLesson");
    Click("ConfirmPanel/No");
    EXPECT_EQ(LessonManager::I()->LatestGroupId, 11);
    Click("StartLesson");
    Click("ConfirmPanel/Yes");
    EXPECT_EQ(LessonManager::I()->LatestGroupId, 12);

    // The server ends the session in the middle of an example.
    StartExample("Dad", "S/5");
    Session::I()->ForceLogOut();
    Run(20);
    EXPECT_TRUE(IsShown("AuthPage"));
    EXPECT_FALSE(LessonManager::I()->IsActive());
    EXPECT_FALSE(School().Classroom().IsTeacherConnected());
}

TEST_F(TeacherLesson, TopicButtonsGiveTheServersIds)
{
    BeginLesson(0);
    const auto& settings = *Find<Quillon::GameSettingsPanel>("GameSettingsPanel");
    // Clicks add up from one call to the next, as nothing resets the panel in between, so the
    // order of the checks matters.
    const auto idsAfter = [&](const QStringList& clicks) {
        for (const QString& name : clicks)
            Click("GameSettingsPanel/" + name);
        return settings.GetTopicIds();
    };
    using Ids = std::vector<int>;
    EXPECT_EQ(idsAfter({}), Ids());
    EXPECT_EQ(idsAfter({"S/4", "S/6", "F/5"}), Ids({2, 4, 16}));
    EXPECT_EQ(idsAfter({"Flash"}), Ids({4}));
    EXPECT_FALSE(IsShown("GameSettingsPanel/S"));
    idsAfter({"Mult", "M/3", "M/12"});
    EXPECT_EQ(settings.GetFactors(), Ids({12}));
    EXPECT_EQ(settings.SelectedSpeed(), 10);
    EXPECT_EQ(idsAfter({"Dad", "Enhance", "B/4", "Enhance"}), Ids({8, 16}));
    EXPECT_EQ(settings.SelectedSpeed(), 3);
}

TEST_F(TeacherLesson, ASequenceThatArrivesAfterTheSwitchToMultiplicationStartsNoGame)
{
    BeginLesson(0);
    // The reply is held back for 3 s and the tab is switched after 1 s, so the sequence arrives
    // while multiplication is open. The checks come at 5 s, when it is there.
    School().Faults().Slow("getDedSeq", 3s, 1);
    Click("GameSettingsPanel/Dad");
    Click("GameSettingsPanel/S/4");
    Click("StartExample");
    Run(1);
    Click("GameSettingsPanel/Mult");
    Run(4);
    EXPECT_EQ(School().Requests("getDedSeq").size(), 1U);
    EXPECT_FALSE(IsShown("GamePanel"));
    EXPECT_TRUE(IsShown("GameSettingsPanel/M/3"));
    // The tab's own game still starts.
    StartExample("Mult", "M/3");
}

TEST_F(TeacherLesson, TheSocketPingsAndDropsWhatIsMalformedOrStale)
{
    Standin::Classroom& server = School().Classroom();
    BeginLesson(0);
    EXPECT_EQ(server.Received().mid(0, 2), QStringList({R"(42["start_lesson"])", R"(42["send_switch","eabacus"])"}));
    server.SetScripted(false);
    StartExample("Dad", "S/5");
    FinishExample();
    // The digits 42 open a Socket.IO event. The list has events without data or with data of the
    // wrong type, JSON that breaks off, and a complete result for an older sequence. None may
    // change a mark or the pupils online, so Sofia, user 111, stays waiting.
    for (const char* frame : {R"(42["result"])", R"(42["result",5])", R"(42["info_lesson",[]])", R"(42["15",1])", "42[",
                              R"(42["connect_student",{}])",
                              R"(42["result",{"response":"1","token":111,"result":{"hashSequence":"old"}}])"})
        server.SendFrame(frame);
    server.Answer(112, RightAnswer());
    Run(60);
    EXPECT_EQ(Marks({Sofia, Jakub}), QStringList({"waiting", "right"}));
    EXPECT_EQ(QuorApp::onlineStudents, std::vector({111, 112}));
    // The count compares whole entries, so it takes in the frames that are just "2", the ping, and
    // not those that contain the digit.
    EXPECT_GT(server.Received().count("2"), 40);
    EXPECT_EQ(server.Received().filter("update_channel").size(), 1);
}

TEST_F(TeacherLesson, TheSocketKeepsThePaceThatTheManagerIsGivenAndLogsEachFrameWithItsHost)
{
    EnterAsTeacher();
    QStringList received;
    // Declared after the list that the handler fills, so it is destroyed first and the handler
    // cannot outlive the list.
    const Lifetime owner;
    EKManager::I()->OnLogMessage.Subscribe(owner, [&](EKelinta*, WSLogType type, const QString& line) {
        if (type == WSLogType::Received)
            received << StringEx::StripTags(line);
    });
    EKManager::I()->serverPingTime = 3;
    EKManager::I()->updateChannelTime = 20;
    OpenClassList();
    Click("StartLesson");
    ASSERT_TRUE(WaitFor("GameSettingsPanel"));
    Standin::Classroom& server = School().Classroom();
    const qsizetype pings = server.Received().count("2");
    Run(60);

    // Six pings in each 20 s between channel updates.
    EXPECT_NEAR(server.Received().count("2") - pings, 18, 2);
    EXPECT_EQ(server.Received().filter("update_channel").size(), 3);
    // 40 is the Socket.IO packet that confirms the connection; the log line puts the host before
    // it.
    const QString connected = QUrl(ApiHelper::wsUrl()).host() + ": 40";
    EXPECT_TRUE(std::ranges::any_of(received, [&](const QString& line) { return line.endsWith(connected); }))
        << received.join('\n').toStdString();
}

TEST_F(TeacherLesson, SpeaksToARealSocketIoServer)
{
    QProcess node;
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start("node", {CLASSROOM_SERVER});
    ASSERT_TRUE(node.waitForReadyRead(60'000)) << "./test installs socket.io";
    // Runs on every way out from here, also after a failed assertion. Closing the input tells the
    // server to end, and the wait keeps the process object from being destroyed while it still
    // runs.
    const QScopeGuard stop([&] {
        node.closeWriteChannel();
        node.waitForFinished();
    });
    // This server keeps its own time.
    const auto eventually = [&](const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(60s); !condition() && !deadline.hasExpired(); node.waitForReadyRead(10))
            Step();
        return condition();
    };

    EnterAsTeacher();
    // The server's first line is its port. The address has to be set before the class list is
    // opened, because the socket connects there.
    Settings::Get().wsUrl = "ws://127.0.0.1:" + node.readLine().trimmed() + "/socket.io/";
    OpenClassList();
    ASSERT_TRUE(eventually([] { return QuorApp::CheckOnline(112); }));
    EXPECT_EQ(QuorApp::onlineStudents, std::vector({111, 112})) << "it never had to join again";
    Click("StartLesson");
    StartExample("Dad", "S/5");
    FinishExample();
    EXPECT_TRUE(eventually([] { return Marks({Sofia, Jakub}) == QStringList({"right", "wrong"}); }));
}

TEST_F(TeacherLesson, ThirtyDevicesPlayOneGame)
{
    // The 26 added pupils and the six named ones make the 32 rows: thirty at devices and two at
    // home.
    Enrol(26);
    BeginLesson(30);
    StartExample("Dad", "S/5");
    FinishExample();
    EXPECT_EQ(Rows("ResultRow").size(), 32U);
    for (const SceneObject& row : Rows("ResultRow"))
        EXPECT_EQ(MarkOf(Cell(row, "Name")), "right") << Cell(row, "Name").toStdString();
}

TEST_F(TeacherLesson, FitsEveryLanguageAndScreen)
{
    EnterAsTeacher();
    // Shows one screen in every language. The last language stays on, so the steps between the
    // screens find things by object name and not by their text.
    const auto look = [&](const QString& screen) {
        Run(0.3);
        for (const SystemLanguage language : AppSettings::AppLangs) {
            Session::ChangeLanguage(language);
            Session::InvokeChangeLanguage();
            Step();
            // When the screen is rendered, pictures are taken in German and Ukrainian only;
            // otherwise the call is made for every language.
            if (language == SystemLanguage::German || language == SystemLanguage::Ukrainian || !IsRendered())
                Screenshot(screen + '-' + Session::LanguageName(language).toLower());
        }
    };
    Resize({1024, 768});
    look("groups");
    Click("AddGroup");
    look("group-new");
    Click("GroupWind/No");
    Click("HelpTab");
    look("help");
    Resize({1600, 720});
    Click("LessonButton");
    Run(2);
    look("class-list");
    Click("StartLesson");
    Resize({1024, 768});
    look("game-settings");
    StartExample("Dad", "S/5");
    ASSERT_TRUE(WaitFor("AnswerScreen"));
    look("answer");
    FinishExample();
    look("results");
}
