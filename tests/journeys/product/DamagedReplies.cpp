// Every kind of reply that the client reads from the new server, the bank and the sockets, cut short, emptied and with
// each member's type changed in turn. Whatever arrives, the caller is answered once, nothing is retried or signed out,
// and a damaged reply never yields values that the valid one did not hold. The old server's replies, which the session
// takes, are swept in DamagedOldReplies.cpp.

#include "bank/api/BankApi.h"
#include "net/api/ArApi.h"
#include "net/api/AuthApi.h"
#include "net/api/HomeworkApi.h"
#include "net/api/OlympiadApi.h"
#include "net/api/UserApi.h"
#include "net/events/ClassroomEvents.h"
#include "net/events/ServerCommand.h"
#include "net/socket/OneShot.h"
#include "tests/journeys/product/Damage.h"
#include "tests/net/NetworkTest.h"

namespace {

using Damage::Outcome;
using Standin::Reply;

// One row of the sweep: a body that the client must accept, the path that serves it, and the call
// that reads it. `ask` has to hand the client a callback taken from the given `Outcome`, because
// `DamagedReply::Ask` judges a reply only by what that callback recorded.
struct Kind
{
    // Becomes the last part of the test's name, so it must be unique in `Kinds` and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    /// Where the client asks; null for what is read from a socket.
    const char* path;
    // Must parse as JSON and must read as something other than a default-made record.
    // `Outcome::Delivered` compares with such a record, so a valid text holding nothing but
    // defaults would count as not taken, and the sweep would stop at its first assertion. For a
    // classroom event this is the data alone, without the frame.
    const char* valid;
    /// Asks; a socket's kind reads `body` itself.
    std::function<void(Outcome&, const QString& body)> ask;
    /// A member that is read whatever its type.
    const char* anyType = "";
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside `Kind`.
// `PrintToStringParamName` takes the test's suffix from it, as in
// `Kinds/DamagedReply.IsRefusedOrReadAsOnlyWhatItHolds/Awards`.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

// The homework whose sequence is asked for. `Sequence` and `MultiplySequence` share it although it
// is a "Dad" one, since the canned body decides what comes back.
Homework AHomework()
{
    return Json{{"id", 5}, {"game_type", "Dad"}, {"game_topic", "S5"}, {"width", 2}}.get<Homework>();
}

/// Reads the data of a classroom event as the teacher's edition does.
template <class T>
void ReadClassroomEvent(const char* name, const QString& data, Outcome& outcome)
{
    // Both places are filled in one pass, so a percent sign inside the data is not taken for a
    // placeholder. The name "result" with the data `{"token":17}` gives
    // `42["result",{"token":17}]`; an empty body gives `42["result",]`, which leaves the damage
    // inside an otherwise whole frame.
    const auto event = WsApiBase::Parse(QString("42[\"%1\",%2]").arg(name, data));
    // The callback is run here and now, with nothing when the frame could not be parsed. An
    // unreadable event is thus counted as one answer, just as a refused reply is, and the check
    // for exactly one call holds for sockets too.
    outcome.Take<T>()(event ? event->Get<T>() : std::nullopt);
}

// clang-format off
const Kind Kinds[] = {
    {"Awards", "panel/awards",
     R"({"status":true,"payload":{"cycles_over_50":2,"bracelet_count":1,"olympic_wins":0,"correct_actions":340}})",
     [](Outcome& o, auto) { UserApi::GetAwards(o.Take<Awards>()); }},
    {"LastTopic", "last-topic", R"({"status":true,"payload":{"status":true,"game_topic":"S12","digits":2}})",
     [](Outcome& o, auto) { UserApi::GetLastTopic(o.Take<AccessStatus>()); }},
    {"ArAccess", "ar/access", R"({"status":true,"payload":{"status":false,"game_topic":"","digits":1}})",
     [](Outcome& o, auto) { ArApi::GetAccess(o.Take<AccessStatus>()); }},
    {"Statistics", "user/stat", R"({"status":true,"payload":{"statistic":[{"date":"2024-03-01T08:00:00.000Z",
        "game_type":"Dad","game_topic":"S5","width":2,"result":true,"time":41,"seq":["+3","-1"],
        "correctAnswers":4,"incorrectAnswers":1}]}})",
     [](Outcome& o, auto) { UserApi::GetStat(o.Take<std::vector<Statistic>>()); }},
    {"Cards", "arcard", R"({"status":true,"payload":{"cardResponse":[{"ar_code":3,"title":"Owl","puzzles":[1,0,2],
        "isOpen":true,"icons":"owl.png","_id":"c3"}]}})",
     [](Outcome& o, auto) { UserApi::GetCards(o.Take<std::vector<CardResponse>>()); }},
    {"Message", "getmessage", R"({"status":true,"payload":{"message":"Well done"}})",
     [](Outcome& o, auto) { UserApi::GetMessage(o.Take<QString>()); }},
    {"Offices", "offices", R"({"status":true,"payload":{"list":[{"geo_id":4,"title":"{\"en\":\"North\"}"}]}})",
     [](Outcome& o, auto) { UserApi::GetOffices(o.Take<std::vector<Office>>()); }},
    {"Groups", "panel/groups", R"({"status":true,"payload":{"list":[{"id":9,"title":"Owls","digit":2,
        "teacher_id":3},{"id":10,"title":{"en":"Foxes","ru":"Lisy"}}]}})",
     [](Outcome& o, auto) { UserApi::GetGroups(o.Take<Quillon::GroupList>()); },
     // Any title but a text is one in several languages.
     "title"},
    {"Students", "students", R"({"status":true,"payload":{"list":[{"id":17,"email":"ann@school.test",
        "percent":"80","days_stat":{"value":"3"},"status":1,"status_history":[{"date":"2024-03-01T08:00:00Z",
        "status":1}],"courseId":2,"first_name":"Ann","last_name":"Lee"}]}})",
     [](Outcome& o, auto) { UserApi::GetStudents(9, o.Take<Quillon::StudentList>()); }},
    {"BundleAddress", "getDedAsset", R"({"status":true,"payload":{"url":"https://files.test/dad.glb","version":3}})",
     [](Outcome& o, auto) { UserApi::GetDedAsset(o.Take<AssetBundleUrlResponse>()); }},
    {"HomeworkList", "homework/student", R"({"status":true,"payload":{"results":[{"id":5,"game_type":"Dad",
        "game_topic":"S5","width":2,"date":"2024-03-01T08:00:00Z","playtime":300,"start_number":4}]}})",
     [](Outcome& o, auto) { HomeworkApi::Get(o.Take<std::vector<Homework>>()); }},
    {"CycleInfo", "cycleinfo", R"({"status":true,"payload":{"days_performed":3,"days_done":2,"days_all":10}})",
     [](Outcome& o, auto) { HomeworkApi::GetCycleInfo(o.Take<CycleInfo>()); }},
    {"Sequence", "homework", R"({"status":true,"payload":{"results":{"topic":"S5","gameType":"Dad",
        "operations":[{"operation":"0+5","time":800},{"operation":"5-3","time":800}],"stat":{"plus":1}}}})",
     [](Outcome& o, auto) { HomeworkApi::GetSequence(AHomework(), o.Take<GameSequence>()); }},
    {"MultiplySequence", "homework", R"({"status":true,"payload":{"results":"7 x 8"}})",
     [](Outcome& o, auto) { HomeworkApi::GetMultSequence(AHomework(), o.Take<QString>()); }},
    {"SignIn", "auth/login", R"({"status":true,"payload":{"transactionKey":"k1","refresh_token":"r1",
        "multiprofile":[{"id":11,"first_name":"Ann","last_name":"Lee","role_id":5,"balance":2.5,"token":"p1"}]}})",
     [](Outcome& o, auto) { AuthApi::Login("ann@school.test", "secret", o.Take<std::vector<Profile>>()); }},
    {"ProfileSelection", "profile-selection", R"({"status":true,"payload":{"transactionKey":"k2",
        "results":{"id":11,"first_name":"Ann","role_id":5,"status":2,"hw_type":"auto","transactionKey":"k2"}}})",
     [](Outcome& o, auto) { AuthApi::ProfileSelection(11, "k1", o.Take<Profile>()); }},
    {"Resume", "auth/resume", R"({"status":true,"payload":{"transactionKey":"k3","token":"k3"}})",
     [](Outcome& o, auto) { AuthApi::Resume("r1", o.Take<TransactionKey>()); }},
    {"OlympiadStatistics", "olympiad", R"({"status":true,"payload":{"students":[{"level_id":"2",
        "answer_correct":"9","answer_avg_time":"1.5","position":1,"user":{"name":"Ann","current_user":true}}],
        "leader_last_day":{"level_id":"2","position":1,"user":{"name":"Bo"}}}})",
     [](Outcome& o, auto) { OlympiadApi::GetStat(2, o.Take<OlympicStatisticsRequest>()); }},
    {"BankSignIn", "customers/check-exist", R"({"jwt":"b1","customer":{"id":4,"first_name":"Ann","balance":12,
        "acc":"4000"}})",
     [](Outcome& o, auto) { BankApi::CheckExistCustomer(o.Take<LoginResult>()); }},
    {"BankProfile", "customers/get-profile", R"({"id":4,"first_name":"Ann","balance":12,"acc":"4000"})",
     [](Outcome& o, auto) { BankApi::GetProfile(o.Take<Customer>()); }},
    {"BankProducts", "bank/products", R"([{"id":2,"title":"Pencil","price":3,"img":"p.png","status":1}])",
     [](Outcome& o, auto) { BankApi::GetProducts(o.Take<std::vector<Product>>()); }},
    {"BankCart", "bank/cart", R"([{"id":8,"quantity":2,"price":3,"product":{"id":2,"title":"Pencil","price":3}}])",
     [](Outcome& o, auto) { BankApi::GetCart(o.Take<std::vector<CartProduct>>()); }},
    {"BankEditCart", "bank/cart", R"([{"cart":"8"}])",
     [](Outcome& o, auto) { BankApi::EditCart(8, 2, 3, o.TakeResponse<ArrayResponse<BankApi::CartEdit>>()); }},
    {"BankCash", "transactions/cash", R"({"status":true})",
     [](Outcome& o, auto) { BankApi::Cash(5, o.TakeResponse<ApiResponse<BankApi::Status>>()); }},
    {"BankTransfer", "transfer-to-card", "7",
     [](Outcome& o, auto) { BankApi::TransferToCard(5, "4000", "gift", o.TakeResponse<ApiResponse<int>>()); }},
    {"BankConfirm", "cart/confirm", R"([{"cart_pay":{"id":3}}])",
     [](Outcome& o, auto) { BankApi::ConfirmCart({}, o.TakeResponse<ArrayResponse<BankApi::CartPay>>()); }},
    {"ClassroomResult", nullptr, R"({"response":"12","token":17,"result":{"sequence":["+5","-3"],"speed":1.5,
        "game":1,"hashSequence":"a1"}})",
     [](Outcome& o, const QString& body) { ReadClassroomEvent<ResultEvent>("result", body, o); }},
    {"ClassroomLesson", nullptr, R"({"users":[17,18],"group_info":{"lesson_id":"4","type":"flash"}})",
     [](Outcome& o, const QString& body) { ReadClassroomEvent<InfoLessonEvent>("info_lesson", body, o); }},
    {"DeviceLookup", nullptr, R"({"mac":"AA:BB","lIP":"10.1.1.7","lGw":"10.1.1.1","last_seen":1700000000,
        "battery_level":5})",
     [](Outcome& o, const QString& body) { OneShot::ProcessWsResponse<ServerStatusCommand>(body, o.Take<ServerStatusCommand>()); }},
};
// clang-format on

class DamagedReply : public NetworkTest, public testing::WithParamInterface<Kind>
{
protected:
    DamagedReply() { Settings::Get().bankUrl = school.Url("bank/"); }

    /// The outcome of one reply, after checking what must hold for any reply.
    Json Ask(const QByteArray& body)
    {
        const Kind& kind = GetParam();
        // New for each body, so the calls start from zero. The callback keeps a pointer to this
        // object, which therefore must neither move nor go out of scope before `Settle` has let
        // the reply arrive.
        Outcome outcome;
        // One fixture serves the whole sweep and its requests add up, so only the difference
        // counts: the third body starts with 2 requests sent and must end with 3.
        const int sent = kind.path ? Sent(kind.path) : 0;
        // Has to be in place before the request goes out. It holds for one request only, so a
        // retry would meet the server's own answer and could look like a good reading of the
        // damaged body; the count of requests below catches that.
        if (kind.path)
            school.Faults().Canned(kind.path, Reply::Text(body), 1);
        kind.ask(outcome, QString::fromUtf8(body));
        Settle();

        const std::string reply = body.toStdString();
        // Zero would mean a caller left waiting, and two a caller answered twice.
        EXPECT_EQ(outcome.calls, 1) << reply;
        if (kind.path) {
            EXPECT_EQ(Sent(kind.path), sent + 1) << reply;
        }
        // Nothing here resets these between bodies, so after one failure the bodies that follow
        // may fail for the same reason. The first one reported is the one to look at.
        EXPECT_FALSE(panels.shown || panels.countdowns > 0 || session.logOuts > 0) << reply;
        EXPECT_EQ(PendingWork::Count(), 0) << reply;
        // A record equal to the blank one is turned into null, which `Sweep` reads as refused. A
        // caller that is given an empty list for a damaged reply therefore passes, while one that
        // is given a half-filled record does not.
        return outcome.Delivered() ? outcome.shown : Json();
    }
};

TEST_P(DamagedReply, IsRefusedOrReadAsOnlyWhatItHolds)
{
    // How much is tried depends on the valid text. `BankTransfer` has just `7`, one byte and no
    // members, so no cut or change applies and only the five empty bodies follow the valid one.
    // For `Groups`, "title" is excused from reading as absent, but it is still sent with the other
    // types.
    Damage::Sweep(GetParam().valid, GetParam().anyType, [this](const QByteArray& body) { return Ask(body); });
}

// Each row becomes a test with a fixture of its own, so a new row in `Kinds` is swept without
// further code.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedReply, testing::ValuesIn(Kinds), testing::PrintToStringParamName());

} // namespace

// Needs no `Kind`: one request, for the awards, stands for the rest.
class DamagedError : public NetworkTest
{};

/// An error reply that is damaged never signs the user out and is never taken as the record: it is either refused at
/// once or, when its error cannot be read, retried until the server answers properly.
TEST_F(DamagedError, NeitherSignsOutNorDelivers)
{
    // Never sent whole. It is the source of the cuts below, and some bodies in the list carry its
    // message in a place where it is no proper error: as a bare string, or inside a list.
    const QByteArray signOut = R"({"error":"Token has been changed","id_error":""})";
    std::vector<QByteArray> bodies{"",
                                   "{}",
                                   "[]",
                                   "null",
                                   "\"Token has been changed\"",
                                   R"({"error":["Token has been changed"]})",
                                   R"({"error":{"text":"x"}})",
                                   R"({"error":7})",
                                   R"({"error":null,"message":5})"};
    // The text has 48 bytes, so the cuts are 1, 24 and 47 long: `{`, then `{"error":"Token has
    // been`, then everything but the closing brace. The last still holds the full message, so
    // looking for it in the raw text would be enough to fail this test.
    for (const qsizetype length : {qsizetype(1), signOut.size() / 2, signOut.size() - 1})
        bodies.push_back(signOut.left(length));

    for (const QByteArray& body : bodies) {
        // New for each body, so that a value or a call from the body before is not counted again.
        Answer<Awards> awards;
        const int sent = Sent("panel/awards");
        // Only the first try meets the damaged error; a second one gets the server's proper
        // answer.
        school.Faults().Canned("panel/awards", {400, body, "application/json", {}}, 1);
        UserApi::GetAwards(awards);
        // Long enough for a retry to go out and be answered. With a shorter wait, a second request
        // could be counted before its value had come, and the comparison below would fail.
        Run(12);
        EXPECT_EQ(session.logOuts, 0) << body.toStdString();
        // At most one, not exactly one as in `DamagedReply::Ask`: whether a refusal reaches the
        // caller is left open here, but a refusal and a later success must not both do so.
        EXPECT_LE(awards.calls, 1) << body.toStdString();
        // What is delivered comes from the try after the damaged one.
        EXPECT_EQ(awards.value.has_value(), Sent("panel/awards") == sent + 2) << body.toStdString();
        EXPECT_FALSE(panels.shown) << body.toStdString();
    }
}
