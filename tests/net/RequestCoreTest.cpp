#include "net/api/AuthApi.h"
#include "net/api/HomeworkApi.h"
#include "net/api/OlympiadApi.h"
#include "net/api/UserApi.h"
#include "net/web/WebRequest.h"
#include "tests/net/NetworkTest.h"

#include <QBuffer>

namespace {

using Standin::Reply;
namespace Demo = Standin::Demo;

// The school finds requests by a part of their path: "olympiad" matches /panel/olympiad/stat.
// Faults work likewise, so one on "icon" acts on icon.png.
constexpr const char* AwardsPath = "panel/awards";
constexpr const char* CashPath = "transactions/cash";

class RequestCore : public NetworkTest
{
protected:
    // Logs in, selects the first profile and makes the token received the key of later requests. A
    // failed ASSERT leaves just this helper, so the calling test still goes on.
    void SignIn()
    {
        Answer<std::vector<Profile>> profiles;
        AuthApi::Login(Demo::Advanced.email, Demo::Advanced.password, profiles);
        Settle();
        ASSERT_TRUE(profiles.value);
        AuthApi::ProfileSelection(profiles.value->at(0).id, ApiHelper::TransactionKey(), {});
        Settle();
        ApiHelper::SetTransactionKey(ApiHelper::token);
    }

    // returnError hands an error body to the caller as a value, which is how a refusal can be read
    // from its statusCode. neverResend rules out a repeat once the request may have arrived, but
    // not after a connection that was never made.
    void Cash(Answer<Json>& answer)
    {
        ApiHelper::PostJson<Json>(
            ApiHelper::bankUrl() + CashPath, {{"amount", 5}}, answer, {},
            {.authHeader = AutorizationHeader::BearerBank, .returnError = true, .neverResend = true});
    }

    // The bank's key is fetched with the ordinary key, and the Bearer header here differs from the
    // BearerBank one that Cash sends. Call this before Cash, which relies on BankJWT.
    void OpenBank()
    {
        Answer<Json> login;
        ApiHelper::Get<Json>(ApiHelper::bankUrl() + "customers/check-exist", login, {},
                             {.authHeader = AutorizationHeader::Bearer});
        Settle();
        ASSERT_TRUE(login.value);
        ApiHelper::BankJWT = JsonEx::Get<QString>(*login.value, "jwt");
    }

    // Runs the download as a routine and waits for it. The routine refers to the locals of this
    // function, so it has to end within Settle.
    WebReply Fetch(Task<WebReply> request)
    {
        WebReply reply;
        ApiHelper::GetHelper()->StartRoutine([&]() -> Routine { reply = co_await std::move(request); });
        Settle();
        return reply;
    }

    Answer<Awards> awards;
};

// One row of the table: a fault to arrange and the traces it must leave. The lambdas capture
// nothing, which lets them convert to the plain function pointer.
struct Case
{
    // Becomes part of the test's name, so it may hold just letters, digits and underscores.
    const char* name;
    void (*arrange)(Standin::Faults&);
    /// Until the callback.
    double seconds;
    // Whether the callback brings a value; it is called once either way.
    bool delivered;
    // Requests for the awards that reached the school, including the first one but not the
    // renewals.
    int tries;
    int countdowns;
    // Also the number of notices expected, since each sign-out is explained to the user once.
    int logOuts = 0;
};

// GoogleTest finds this function by the type of its argument, and PrintToStringParamName builds
// the test names from what it prints.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

const Case Cases[] = {
    {"Success", [](auto&) {}, 0, true, 1, 0},
    {"GatewayErrorIsRetried",
     [](auto& f) {
         // Two bad replies mean two countdowns, and the third try succeeds after 20 s, 10 s for
         // each.
         f.Canned(AwardsPath, {502, "<html>", "text/html", {}}, 2);
     },
     20, true, 3, 2},
    {"TimeOutIsRetriedAtOnce", [](auto& f) { f.Silent(AwardsPath, 1); }, 10, true, 2, 1},
    {"UnknownErrorEnds", [](auto& f) { f.ErrorBody(AwardsPath, "No such thing"); }, 0, false, 1, 0},
    {"RetryEndsInAnError",
     [](auto& f) {
         // The fault added last acts first: the single silence is used up by the first try, and
         // the error then meets the second.
         f.ErrorBody(AwardsPath, "No such thing");
         f.Silent(AwardsPath, 1);
     },
     10, false, 2, 1},
    {"NoEnvelope", [](auto& f) { f.Canned(AwardsPath, Reply::Text("hello")); }, 0, false, 1, 0},
    {"ChangedTokenSignsOut", [](auto& f) { f.ErrorBody(AwardsPath, "Token has been changed"); }, 0, false, 1, 0, 1},
    {"OldVersionSignsOut", [](auto& f) { f.ErrorBody(AwardsPath, "Your version is out of date"); }, 0, false, 1, 0, 1},
    {"OutdatedTokenIsRenewed", [](auto& f) { f.OutdatedToken(AwardsPath); }, 0, true, 2, 0},
    {"FailedRenewalRepeatsOnce",
     [](auto& f) {
         // The first refusal asks for a renewal, the renewal fails, and the request is repeated
         // just once more, which makes two tries.
         f.OutdatedToken(AwardsPath, f.Always);
         f.ErrorBody("resume", "No such thing");
     },
     0, false, 2, 0},
    {"RenewalIsItselfOutdated", [](auto& f) { f.OutdatedToken("panel", f.Always); }, 0, false, 2, 0},
    // Each renewal brings a fresh key that is refused again: the request gives up rather than ask for ever.
    {"EveryFreshKeyRefusedEndsAfterThreeRenewals", [](auto& f) { f.OutdatedToken(AwardsPath, f.Always); }, 0, false, 4,
     0},
};

class RequestOutcome : public RequestCore, public testing::WithParamInterface<Case>
{};

TEST_P(RequestOutcome, EndsAsItShould)
{
    const Case& row = GetParam();
    // Sign-in comes before the faults, so that they act on the request under test and not on the
    // login.
    SignIn();
    row.arrange(school.Faults());
    UserApi::GetAwards(awards);
    // Checks that the answer does not come early. For 20 s, nothing may have arrived at 19.8 s,
    // and the run below ends at 20.6 s with exactly one call.
    if (row.seconds > 0) {
        Run(row.seconds - 0.2);
        EXPECT_EQ(awards.calls, 0);
    }
    Run(0.8);
    EXPECT_EQ(awards.calls, 1);

    // Outlasts two more countdowns of 10 s, so a stray repeat or a second callback would show up
    // in the counts below.
    Run(25);
    EXPECT_EQ(awards.calls, 1);
    EXPECT_EQ(awards.value.has_value(), row.delivered);
    EXPECT_EQ(Sent(AwardsPath), row.tries);
    EXPECT_EQ(panels.countdowns, row.countdowns);
    EXPECT_FALSE(panels.shown);
    EXPECT_EQ(session.logOuts, row.logOuts);
    EXPECT_EQ(panels.notices, row.logOuts);
    // Whatever the outcome, no routine or exchange may be left behind.
    EXPECT_EQ(PendingWork::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RequestOutcome, testing::ValuesIn(Cases), testing::PrintToStringParamName());

TEST_F(RequestCore, AnOutageOffersToQuitFromTheFourthTryAndEndsWithTheServersReturn)
{
    school.Stop();
    UserApi::GetAwards(awards);
    // At 29 s the third countdown is still running, so the exit button must be absent. The next 2
    // s take in the fourth try, which brings it.
    Run(29);
    EXPECT_TRUE(panels.shown && session.offline);
    EXPECT_EQ(panels.countdowns, 3);
    EXPECT_FALSE(panels.exitButton);
    Run(2);
    EXPECT_TRUE(panels.exitButton);

    school.Start();
    Run(10);
    EXPECT_TRUE(awards.value);
    EXPECT_FALSE(panels.shown || session.offline);
}

TEST_F(RequestCore, ThePanelStaysUntilTheLastRetryingRequestEnds)
{
    school.Stop();
    const ApiRequest request(school.Url(AwardsPath), HttpMethods::GET);
    // The routines are started by hand here to get handles, because each request would otherwise
    // go on retrying while the school is down.
    const RoutineHandle first = ApiHelper::StartRoutine(ApiHelper::SendRequestType<Awards>(request, awards));
    const RoutineHandle second = ApiHelper::StartRoutine(ApiHelper::SendRequestType<Awards>(request, awards));
    Settle();
    first.Stop();
    EXPECT_TRUE(panels.shown);
    second.Stop();
    EXPECT_FALSE(panels.shown);
}

TEST_F(RequestCore, ARefusedLogUploadAsksForNoOther)
{
    // The id_error in the body makes the client upload its log. The upload is refused with the
    // same body, and if that counted as well, each upload would ask for the next one.
    const Reply withLogWanted{400, R"({"error":"No such thing","id_error":"E1"})", "application/json", {}};
    school.Faults().Canned(AwardsPath, withLogWanted);
    school.Faults().Canned("error/save", withLogWanted);
    UserApi::GetAwards(awards);
    Run(30);
    EXPECT_EQ(awards.calls, 1);
    EXPECT_EQ(Sent("error/save"), 1);
}

TEST_F(RequestCore, NothingOfOneUserIsDeliveredOrRepeatedForTheNext)
{
    school.Faults().Canned("last-topic", {502, "", "text/plain", {}});
    Answer<AccessStatus> retrying;
    UserApi::GetLastTopic(retrying);
    Settle();
    UserApi::GetAwards(awards);
    // The user changes while one request waits for its retry and another is still on its way. The
    // first must not be sent again under the new user, and the answer to the second must be
    // dropped.
    session.id = 8;
    Run(15);
    EXPECT_EQ(awards.calls + retrying.calls, 0);
    EXPECT_EQ(Sent("last-topic"), 1);
    EXPECT_FALSE(panels.shown);
}

TEST_F(RequestCore, TwoOutdatedRequestsShareOneRenewal)
{
    SignIn();
    // Both requests are refused for the same old key. The second has to wait for the renewal that
    // the first began, or there would be two calls to resume.
    school.ExpireTokens();
    Answer<AccessStatus> topic;
    UserApi::GetAwards(awards);
    UserApi::GetLastTopic(topic);
    Settle();
    EXPECT_TRUE(awards.value && topic.value);
    EXPECT_EQ(Sent("resume"), 1);
    EXPECT_EQ(session.token, ApiHelper::TransactionKey());
}

TEST_F(RequestCore, ARefusalAfterTheRenewalHasEndedAsksForARenewalOfItsOwn)
{
    using namespace std::chrono_literals;
    SignIn();
    school.ExpireTokens();
    // Holds back the refusal of this request until the other one has finished its renewal, so
    // there is no running renewal left to join.
    school.Faults().Slow("last-topic", 2s, 1);
    Answer<AccessStatus> topic;
    UserApi::GetAwards(awards);
    UserApi::GetLastTopic(topic);
    Settle();
    ASSERT_TRUE(awards.value);
    ASSERT_EQ(Sent("resume"), 1);
    const QString renewed = ApiHelper::TransactionKey();

    // The delayed refusal is released by moving the school's clock. It leads to a second renewal
    // and a new key, with which the request is repeated.
    clock.Advance(2s);
    Settle();
    EXPECT_TRUE(topic.value);
    EXPECT_EQ(Sent("resume"), 2);
    EXPECT_EQ(Sent("last-topic"), 2);
    EXPECT_NE(ApiHelper::TransactionKey(), renewed);
    EXPECT_EQ(session.token, ApiHelper::TransactionKey());
}

TEST_F(RequestCore, ARenewalThatOutlivesItsUserChangesNothingAndBlocksNobody)
{
    SignIn();
    school.Faults().OutdatedToken(AwardsPath);
    // The renewal never gets its reply, so it is still open when the user leaves.
    school.Faults().Silent("resume", 1);
    UserApi::GetAwards(awards);
    Settle();
    session.id = 0;
    ApiHelper::ClearCredentials();
    Settle();
    EXPECT_EQ(awards.calls, 0);
    EXPECT_TRUE(ApiHelper::TransactionKey().isEmpty() && ApiHelper::refresh_token.isEmpty());

    // The next user needs a renewal too. If the abandoned one still counted as running, this
    // request would wait for it in vain.
    session.id = 8;
    SignIn();
    school.ExpireTokens();
    UserApi::GetAwards(awards);
    Settle();
    EXPECT_TRUE(awards.value);
}

TEST_F(RequestCore, AFailedSignInIsReportedAtOnceWithItsCause)
{
    Answer<std::vector<Profile>> profiles;
    AuthApi::Login(Demo::Advanced.email, "~~~ wrong", profiles);
    Settle();
    EXPECT_TRUE(AuthApi::wrongPassword && !AuthApi::unreachable);
    // The password travels in standard Base64. Three tildes encode to fn5+, and the plus sign
    // checks the escaping, since a bare one in a form body reads as a space.
    EXPECT_EQ(school.Requests("login").at(0).Field("passwordHash"), "fn5+IHdyb25n");

    school.Stop();
    AuthApi::Login(Demo::Advanced.email, Demo::Advanced.password, profiles);
    Settle();
    EXPECT_TRUE(!AuthApi::wrongPassword && AuthApi::unreachable);
    // One callback for each attempt and no countdown: a sign-in is not retried, even when the
    // server cannot be reached.
    EXPECT_EQ(profiles.calls, 2);
    EXPECT_EQ(panels.countdowns, 0);
}

TEST_F(RequestCore, AnUntrustedServerIsToldNothing)
{
    // Without the school's certificate the client breaks off the connection before any request is
    // sent, and the user sees the same panel as in an outage.
    Settings::Get().trustedCertificate.clear();
    UserApi::GetAwards(awards);
    Settle();
    EXPECT_EQ(Sent({}), 0);
    EXPECT_TRUE(panels.shown);
}

TEST_F(RequestCore, TheOlympiadPathKeepsItsDoubleSlash)
{
    Answer<PayloadBase> written;
    OlympiadApi::WriteStat(1, 3, 12.5f, written);
    Settle();
    const Standin::Request request = school.Requests("olympiad").at(0);
    EXPECT_EQ(request.path, "/panel/olympiad/stat");
    // The time is written with four decimals, so 12.5 becomes 12.5000.
    EXPECT_EQ(request.Field("play_time"), "12.5000");
    EXPECT_TRUE(written.value);
}

TEST_F(RequestCore, MoneyIsNotMovedAgainWhenTheRequestMayHaveArrived)
{
    OpenBank();
    Answer<Json> cash;
    // Here the school receives the request but its reply is lost; further down it receives one and
    // stays silent. In both cases the money may have moved, so each call is sent once and ends
    // without a value.
    school.Faults().ReplyLost(CashPath);
    Cash(cash);
    Run(25);
    school.Faults().Silent(CashPath, 1);
    Cash(cash);
    Run(25);
    EXPECT_EQ(Sent(CashPath), 2);
    EXPECT_EQ(cash.calls, 2);
    EXPECT_FALSE(cash.value || panels.shown);
}

TEST_F(RequestCore, MoneyThatCertainlyDidNotLeaveIsSentAgain)
{
    OpenBank();
    Answer<Json> cash;
    // With the school stopped no connection is made, so nothing can have been paid and a repeat is
    // harmless. The school then counts one request.
    school.Stop();
    Cash(cash);
    Run(5);
    EXPECT_TRUE(panels.shown);
    school.Start();
    Run(6);
    EXPECT_EQ(Sent(CashPath), 1);
    EXPECT_EQ(cash.value.value_or(Json()), Json({{"status", true}}));

    ApiHelper::BankJWT = "stale";
    Cash(cash);
    Settle();
    EXPECT_EQ(JsonEx::Get<int>(cash.value.value_or(Json()), "statusCode"), 401);
}

TEST_F(RequestCore, TheBanksRefusalOfTheKeyRenewsIt)
{
    SignIn();
    // The bank is asked with the expired key, refuses it, and the request is repeated after a
    // single renewal.
    school.ExpireTokens();
    OpenBank();
    EXPECT_EQ(Sent("resume"), 1);
    EXPECT_FALSE(ApiHelper::BankJWT.isEmpty());
}

TEST_F(RequestCore, HomeworkIsEchoedInItsOwnOrderAndCommittedWithRunningTotals)
{
    school.Faults().Canned("homework/student", Reply::Text(R"({"payload":{"results":[
        {"width":2,"id":5,"game_topic":"S5","inline":true,"extra":[1,null],"note":null,"hw_age":9}]}})"));
    Answer<std::vector<Homework>> list;
    HomeworkApi::Get(list);
    Settle();
    HomeworkApi::currentHomework = list.value.value().at(0);
    HomeworkApi::CommitHomeworkGameSeq(GameSequence({5, -3}, 800), true);
    Settle();
    // The fields of the homework come back in the order received, unknown and null ones included,
    // followed by the added ones. Each operation is written with the total before it: +5 from 0 is
    // 0+5, then -3 from 5 is 5-3.
    EXPECT_EQ(QUrl::fromPercentEncoding(school.Requests("commit-seq").at(0).body).toStdString(),
              "width=2&id=5&game_topic=S5&inline=true&extra=[1,null]&note=null&hw_age=9&age=9&topic=S5&operations="
              R"([{"operation":"0+5","time":800},{"operation":"5-3","time":800}]&task_type=1&success=true)");
}

TEST_F(RequestCore, TheDayIsCompleteOnlyOnceItsLastHomeworkIsStored)
{
    // Both faults lie on the same path. The list was added last and for one use, so it answers the
    // first request, and the outcome answers those after it.
    const auto upload = [this](int id, const char* listed, const Reply& outcome) {
        school.Faults().Canned("homework/student", outcome);
        school.Faults().Canned("homework/student", Reply::Text(R"({"payload":{"results":)" + QByteArray(listed) + "}}"),
                               1);
        HomeworkApi::currentHomework = Json{{"id", id}, {"date", "2024-03-01T08:00:00Z"}}.get<Homework>();
        Answer<PayloadBase> answer;
        HomeworkApi::WriteResult({}, answer);
        Settle();
        EXPECT_EQ(answer.calls, 1);
        // CompleteDay is static, so it is reset here to keep one upload from affecting the next.
        return std::pair(answer.value.has_value(), std::exchange(HomeworkApi::CompleteDay, false));
    };
    const Reply stored = Reply::Envelope("results", true);
    // The homework uploaded is dated 1 March. Another one on 2 March leaves its day complete,
    // while one on the same day does not. A refused upload, an id that is not listed, or a null
    // list gives neither a value nor a complete day.
    EXPECT_EQ(upload(1, R"([{"id":1},{"id":2,"date":"2024-03-02T08:00:00Z"}])", stored), std::pair(true, true));
    EXPECT_EQ(upload(1, R"([{"id":1},{"id":2,"date":"2024-03-01T09:00:00Z"}])", stored), std::pair(true, false));
    EXPECT_EQ(upload(1, R"([{"id":1}])", Reply::Error(400, "No")), std::pair(false, false));
    EXPECT_EQ(upload(3, R"([{"id":1}])", stored), std::pair(false, false));
    EXPECT_EQ(upload(1, "null", stored), std::pair(false, false));
}

TEST_F(RequestCore, EveryListedHomeworkYieldsASequence)
{
    Answer<std::vector<Homework>> list;
    HomeworkApi::Get(list);
    Settle();
    ASSERT_FALSE(list.value.value().empty());
    for (const Homework& homework : *list.value) {
        Answer<GameSequence> sequence;
        homework.GetSequance(sequence);
        Settle();
        // A missing sequence is replaced by a default one, so the check fails with the game type
        // in its message instead of throwing.
        EXPECT_GE(sequence.value.value_or(GameSequence()).operations.size(), 2u) << homework.game_type.toStdString();
    }
}

TEST_F(RequestCore, StatisticsWithAnUnreadableDateAreSkipped)
{
    school.Faults().Canned("user/stat", Reply::Text(R"({"payload":{"statistic":[
        {"date":"soon","time":1},{"date":"2024-03-01T08:00:00.000Z","time":2}]}})"));
    Answer<std::vector<Statistic>> records;
    UserApi::GetStat(records);
    Settle();
    EXPECT_THAT(records.value.value(), testing::ElementsAre(testing::Field(&Statistic::time, 2)));
}

TEST_F(RequestCore, ACachedPictureIsOnlyRevalidated)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    // The 304 has no body and is used from the second request on, so the second picture can come
    // only from the cache. The first reply supplies the tag that the second request must send
    // back.
    school.Faults().Canned("icon", {304, "", "image/png", "\"v1\""});
    school.Faults().Canned("icon", {200, png.data(), "image/png", "\"v1\""}, 1);

    EXPECT_EQ(Fetch(WebRequest::DownloadCached(school.Url("icon.png"))).Image().size(), picture.size());
    EXPECT_EQ(Fetch(WebRequest::DownloadCached(school.Url("icon.png"))).Image().size(), picture.size());
    EXPECT_EQ(school.Requests("icon").at(1).headers["if-none-match"], "\"v1\"");
}

TEST_F(RequestCore, DownloadsReportProgressAndNeverReadLocalFiles)
{
    school.Faults().Canned("bundle", Reply::Text(QByteArray(300'000, 'x')));
    float progress = 0.0f;
    const Callback<float> note(&session, [&](float value) { progress = value; });
    EXPECT_EQ(Fetch(WebRequest::Download(school.Url("bundle"), note)).reply.size(), 300'000);
    EXPECT_EQ(progress, 1.0f);

    // The certificate does exist on disk, so the error comes from refusing the file scheme and not
    // from a missing file.
    EXPECT_TRUE(Fetch(WebRequest::Get("file://" + school.CertificatePath())).IsNetworkError());
}

} // namespace
