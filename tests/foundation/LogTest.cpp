/*
 * Drives the log from several sides: direct messages, Qt messages, other threads and finished web
 * requests, and checks both the text in memory and the files on disk. LogHelper::Init comes before
 * the lines that a test wants to find, UpdateLogs and DeInit bring them to the file, and a
 * replaced calendar makes names and times predictable. The same requests also feed user reports,
 * which need a UserReportingScript_Ex component in the scene and are read back from their own
 * file. Credentials must stay out of both places.
 */
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/UMTDispatcher.h"
#include "engine/platform/Platform.h"
#include "foundation/log/AbacusLogDebugger.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/ILogServer.h"
#include "foundation/log/LogHelper.h"
#include "foundation/reports/UserReporting.h"
#include "foundation/reports/UserReportingScript_Ex.h"
#include "tests/foundation/Fixtures.h"
#include "tests/foundation/TestUser.h"
#include "tests/support/Frames.h"

#include <thread>

using testing::Not;
using Utils::LoggedRequest;

namespace {

const QString School = "https://school.test/";
const QString Bank = "https://school.test/bank/";

// Registers itself as the log server on construction, so it has to exist before a request is
// processed. The bank address begins with the school address, so a request to the bank matches
// both.
struct TestServer : QObject, ILogServer
{
    TestServer() { Singleton<ILogServer>::SetInstance(this); }

    QString GetServerUrl() const override { return School; }
    QString GetBankUrl() const override { return Bank; }
    void UploadLog(const QString&, const QString&) override {}
    void SetQuitting() override {}
};

QString LineOf(const LoggedRequest& request)
{
    LogHelper::Init();
    // The log only grows here, so what follows the old length is exactly what this request added.
    // Calling Init again keeps the earlier lines, and later checks rely on that.
    const qsizetype before = LogHelper::Logs().size();
    LogHelper::ProcessResponse(request, 0);
    return LogHelper::Logs().mid(before);
}

std::vector<UserReport> Reports()
{
    return JsonEx::ParseAs<std::vector<UserReport>>(Contents(UserReporting::FilePath()))
        .value_or(std::vector<UserReport>());
}

} // namespace

TEST(Log, AFileForEachRunThatGrowsByWhatIsNew)
{
    Time::SetCalendar(QDateTime({2027, 2, 1}, {9, 5, 3, 251}));
    LogHelper::Init();
    DebugEx::LogWarning("first", "tag");
    LogHelper::UpdateLogs();
    // The second call has nothing new to write and must not repeat the first line.
    LogHelper::UpdateLogs();
    DebugEx::Log("second&transactionKey=secret");
    // A message with this path is left out of the file, as the expected text below shows.
    qInfo("panel/error/save");
    DebugEx::LogError("third");
    LogHelper::DeInit();
    DebugEx::Log("too late");

    // The file is named by day, month, year and time. Only the error carries the place it was
    // logged from, and the line after DeInit is missing.
    EXPECT_THAT(Contents(LogHelper::LogFolder() + "/01022027_090503.log").toStdString(),
                testing::MatchesRegex(R"(\[09:05:03.251\] SDK version: 0
\[09:05:03.251\] \[tag\] first
\[09:05:03.251\] second
\[09:05:03.251\] third
  at TestBody \(LogTest.cpp:[0-9]+\)
)"));
}

TEST(Log, AMissingDispatcherIsAnErrorOfTheLogWithItsTimeAndPlace)
{
    LogHelper::Init();
    const qsizetype before = LogHelper::Logs().size();
    EXPECT_EQ(UMTDispatcher::Instance(), nullptr);
    // The error names UMTDispatcher.cpp and not this test, because Instance itself logs it before
    // returning null.
    const QString line = LogHelper::Logs().mid(before);
    EXPECT_THAT(line.toStdString(),
                testing::MatchesRegex(R"(\[[0-9:.]+\] The UMTDispatcher object is missing\. Add it to the scene\.)"
                                      R"(\s+at Instance \(UMTDispatcher\.cpp:[0-9]+\)\s*)"));
}

TEST(Log, FilesOlderThanAWeekAreDeleted)
{
    const auto fileAged = [](const QString& name, int minutes) {
        QFile file(LogHelper::LogFolder() + "/" + name);
        AtomicFile::Write(file.fileName(), "x");
        // Qt can set a file's time only while the file is open, and appending keeps its content.
        file.open(QIODevice::Append);
        file.setFileTime(Time::Calendar().addSecs(-minutes * 60), QFile::FileModificationTime);
        return file.fileName();
    };
    // A week is 7 * 24 * 60 = 10080 minutes. One log lies a minute beyond it and one an hour
    // within it, and the old .txt file stays because only .log files are deleted.
    constexpr int Week = 7 * 24 * 60;
    const QStringList files{fileAged("old.log", Week + 1), fileAged("young.log", Week - 60),
                            fileAged("old.txt", Week + 1)};
    LogHelper::Init();
    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_TRUE(QFile::exists(files[1]) && QFile::exists(files[2]));
}

TEST(Log, LinesFromOtherThreadsArriveOnce)
{
    LogHelper::Init();
    // Joining first makes sure that the message exists before the frame that follows. A count of
    // one shows that it was not taken up twice.
    std::thread([] { DebugEx::LogError("from a worker"); }).join();
    Frames::Step();
    EXPECT_EQ(LogHelper::Logs().count("from a worker"), 1);
    EXPECT_THAT(LogHelper::Logs(), Has("Log from other Thread: </color>["));
}

TEST(Log, RequestLinesAndReportsCarryNoCredentials)
{
    const TestServer server;
    SceneObject::Create("reports").AddComponent<UserReportingScript_Ex>();
    // Secrets sit in form fields, JSON, a query, an error text and JSON encoded inside a form
    // field. In x%26SECRET the ampersand is encoded, so decoding before hiding would make SECRET
    // look like a new field. One reply ends without its closing quote, and its value must still be
    // hidden.
    const LoggedRequest requests[] = {
        {School + "panel/auth/login", "email=ann%40school.test&passwordHash=x%26SECRET&pwd=x+SECRET",
         R"({"transactionKey":"SECRET","user":{"token" : "a\"SECRET"}})", 200},
        {School + "api/cards?token=SECRET", "", R"({"refresh_token":"SECRET)", 500, "Error at /cards?token=SECRET"},
        {Bank + "login", R"({"jwt":"SECRET"})", "", 401, "Unauthorized"},
        {School + "panel/x", "data=%7B%22token%22%3A%22SECRET%22%7D", "", 200},
    };
    for (const LoggedRequest& request : requests) {
        EXPECT_THAT(LineOf(request), Not(Has("SECRET")));
        LogHelper::SendUserReportToKelinta("Error on server", "ServerBug", request);
    }
    EXPECT_THAT(LogHelper::Logs(),
                Has("↓panel/auth/login (0.00 kb.0.00 s), Body: \"email=ann@school.test\n&passwordHash=\n&pwd=\"\n"
                    R"(Response: {"transactionKey":"","user":{"token" : ""}})"));
    EXPECT_THAT(
        LogHelper::Logs(),
        Has("↓HttpError. ResponseCode: 401 (0.00 kb.0.00 s)\nNetworkError: UnauthorizedUrl: " + Bank + "login, "));
    // Neighbouring requests have different response codes, so none of the four reports is held
    // back as a repeat.
    EXPECT_EQ(Reports().size(), 4u);
    EXPECT_THAT(Contents(UserReporting::FilePath()), Not(Has("SECRET")));
}

TEST(Log, OnlyBulkyRepliesAreShortened)
{
    const TestServer server;
    // 250 characters is the longest reply kept whole, so one more letter gives 250/251. The bank's
    // replies are exempt unless they contain an embedded picture, and a binary reply leaves no
    // line at all.
    const QByteArray text(250, 'x');
    EXPECT_THAT(LineOf({School + "panel/groups?a=1", "", text + "y"}), Has(text + " <message truncated 250/251>"));
    EXPECT_THAT(LineOf({School + "panel/groups", "", text}), Not(Has("truncated")));
    EXPECT_THAT(LineOf({Bank + "products", "", text + "y"}), Not(Has("truncated")));
    EXPECT_THAT(LineOf({Bank + "cart", "", text + "data:image/"}), Has("truncated"));
    EXPECT_THAT(LineOf({School + "panel/error/save", "text_error=all"}), Has("Body: \"Disabled\""));
    EXPECT_EQ(LineOf({.url = School + "dad.glb", .reply = text, .isBinary = true}), "");
}

TEST(Log, AHostileUserNameStaysInsideTheDataFolder)
{
    TestUser user;
    user.name = "../../x";
    LogHelper::Init();
    SceneObject::Create("debugger").AddComponent<AbacusLogDebugger>();
    EXPECT_TRUE(QDir(Platform::DataPath("Saves/EAbacusLogs/%2E.%2F..%2Fx")).exists());

    const QString saved = LogHelper::SaveAndGetCurrentLogs();
    EXPECT_EQ(QFileInfo(saved).path(), Platform::DataPath());
    EXPECT_THAT(Contents(saved), Has("SDK version"));
    // The saved log is a file, so nothing can be created below it, and the failure is told by an
    // empty path.
    EXPECT_EQ(LogHelper::SaveAndGetCurrentLogs(saved + "/unwritable"), "");
}

TEST(Log, ASavedLogIsNamedWithTheHourOfATwelveHourClock)
{
    // Midnight becomes 12 and 13:45 becomes 1, and no part of the time is padded with zeros.
    const std::pair<QTime, QString> cases[] = {
        {{0, 5, 7}, "_09031970_12_5_7"},   {{9, 30, 0}, "_09031970_9_30_0"},     {{12, 0, 59}, "_09031970_12_0_59"},
        {{13, 45, 9}, "_09031970_1_45_9"}, {{23, 59, 59}, "_09031970_11_59_59"},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(LogHelper::FileTime(QDateTime({1970, 3, 9}, time)), expected) << expected.toStdString();
}

TEST(UserReports, ACodeIsHeldBackUntilHalfAMinuteOfQuiet)
{
    const auto fail = [](int code) {
        LogHelper::SendUserReportToKelinta("Error on server", "ServerBug", {.responseCode = code});
    };
    // Without a component this report is lost. It does not start the quiet time either, since the
    // same code is reported at once in the first step below.
    fail(500);
    EXPECT_TRUE(Reports().empty()) << "there is no component yet";

    SceneObject::Create("reports").AddComponent<UserReportingScript_Ex>();
    LogHelper::ReportWarning("earlier");
    // Each step is a wait, a code and the total expected. Every failure restarts the quiet time,
    // even one that is held back: the third comes 35 seconds after the report but only 25 after
    // the second, so it is still silent. Only the latest code is remembered, so 500 is reported
    // again right after 404, and code 0 is not held back.
    const std::tuple<int, int, std::size_t> steps[] = {{0, 500, 1}, {10, 500, 1}, {25, 500, 1}, {35, 500, 2},
                                                       {0, 404, 3}, {0, 500, 4},  {0, 0, 5},    {0, 0, 6}};
    for (const auto& [wait, code, reported] : steps) {
        Frames::Run(wait);
        fail(code);
        ASSERT_EQ(Reports().size(), reported);
    }
    const UserReport report = Reports().front();
    EXPECT_EQ(report.summary, "Error on server");
    EXPECT_THAT(report.fields.back().value, Has("ResponseCode: 500"));
    EXPECT_EQ(report.events.back().message, "Warning: earlier");
}
