// Every kind of reply that the old server gives, cut short, emptied and with each member's type changed in turn, taken
// by the session's own requests in a running edition. Whatever arrives, nobody is signed out and no panel is left up;
// a damaged reply is refused as its request says (answered with nothing, asked again, or explained), and never yields
// values that the valid one did not hold.

#include "app/session/Session.h"
#include "engine/core/PendingWork.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/product/Damage.h"
#include "tests/support/Journey.h"

using Damage::Outcome;
using testing::ElementsAre;

namespace {

/// How a request takes a reply that it cannot use.
enum class Refusal {
    /// The caller is answered once, with nothing.
    Answered,
    /// The same request goes out again, and the caller waits for its answer.
    Retried,
    /// The caller hears nothing.
    Silent,
};

struct OldKind
{
    const char* name;
    const char* path;
    const char* valid;
    std::function<void(Session&, Outcome&)> ask;
    Refusal refusal = Refusal::Answered;
    /// What the request left in the session, for those whose callers are given nothing.
    std::function<Json(Session&)> left = {};
    /// A member without which, or with it empty, the reply is of no use.
    const char* needs = "";
};

void PrintTo(const OldKind& kind, std::ostream* out)
{
    *out << kind.name;
}

const QString Password = "Owl-2017";
const AuthUser Pupil{.token = "t1", .name = "Ann", .hw_type = "auto", .status = 0, .role = "student", .id = 11};

SequenceOrder AnOrder(GameType type)
{
    return {.themeIds = {1, 3}, .gameType = type, .length = 3};
}

/// A map, or the other reply of a school without settings; neither, when nothing is taken.
Session::MapReply TakeMap(Outcome& outcome)
{
    outcome.blank = Json{{"map", Outcome::Show(AutoHomeworkMap())}, {"other", nullptr}};
    return {outcome.lifetime, [&outcome](const auto& map, const auto& other) {
                outcome.Record(!map && !other ? Json()
                                              : Json{{"map", map ? Outcome::Show(*map) : Json()},
                                                     {"other", other ? Outcome::Show(*other) : Json()}});
            }};
}

// clang-format off
const OldKind Kinds[] = {
    {"SignIn", "api/authorization", R"({"data":[{"token":"t9","name":"Ann","role":"student","hw_type":"auto",
        "status":0,"id":11,"balance":1.5,"franch_email":"school@school.test"}],"info":"ok"})",
     [](Session& s, Outcome& o) { s.RequestLogin("ann@school.test", Password, o.Take<AuthResponse>()); }},
    // The sign-in keeps the token that it had when the selection gives none.
    {"ProfileSelection", "api/profile-select", R"({"token":"t10","error":""})",
     [](Session& s, Outcome&) { s.SetUserCredentials(Pupil, true); }, Refusal::Silent,
     [](Session& s) {
         const QString token = s.Token();
         s.SetToken(Pupil.token);
         s.CurrentUser = Pupil;
         return token == Pupil.token ? Json() : Json(token);
     }, "/token"},
    // The shelf and the topic chooser ask for the limits, and the session applies them.
    {"SchoolLimits", "api/getTopicDigits", R"({"topic":"21","digits":"2"})",
     [](Session& s, Outcome&) {
         s.OnSettingsLoaded(SchoolSettingsResponse{.topic = "2", .digits = "1"});
         s.UpdateMaxTopicIds();
     }, Refusal::Silent,
     [](Session& s) {
         return s.MaxHomeworkId == 2 && Session::MaxTopicId() == 2
             ? Json() : Json{{"topic", Session::MaxTopicId()}, {"homework", s.MaxHomeworkId}};
     }},
    {"Message", "api/getMessage", R"({"text":"Well done"})",
     [](Session& s, Outcome& o) { s.LoadMessage(o.TakeValue(Session::GetLanguageString("no_push_message"))); },
     Refusal::Answered, {}, "/text"},
    {"Sequence", "api/getDedSeq", R"({"sequence":["5","-3","+1"],"start_time":"1700000000"})",
     [](Session& s, Outcome& o) { s.RequestKelintaSequence(AnOrder(GameType::PlusMinus), o.TakeValue<SequenceResponse>()); },
     Refusal::Retried, {}, "/sequence"},
    {"FlashSequence", "api/getFlashSeq", R"({"sequence":["7","-2"]})",
     [](Session& s, Outcome& o) { s.RequestKelintaSequence(AnOrder(GameType::Minus), o.TakeValue<SequenceResponse>()); },
     Refusal::Retried, {}, "/sequence"},
    {"MultiplySequence", "api/getMultSeq", R"({"abacus":37,"factor":4})",
     [](Session& s, Outcome& o) { s.RequestMultiplicationSequence({4, 6}, 2, o.Take<SequenceMultiplyResponse>()); }},
    {"ManualHomework", "api/loadHW", R"({"id":"31","topic":[1,2],"optype":"plus","opnum":"3","calculate":1,
        "digits":2,"speed":0.8,"actions":5,"game_time":60.5,"show_time":0.7,"blocked":0,"repeat":2,"game_count":3,
        "date":"2026-03-16","am":0,"oneString":true})",
     [](Session& s, Outcome& o) { s.RequestManualHomework(o.Take<ManualHomeworkResponse>(), GameType::Plus); }},
    {"ManualMultiplyHomework", "api/loadMultHW", R"({"id":"32","topic":[3],"digits":1,"show_time":2.5,
        "game_count":4})",
     [](Session& s, Outcome& o) { s.RequestManualHomework(o.Take<ManualHomeworkResponse>(), GameType::Multiply); }},
    {"HomeworkMap", "api/getAutoHWMap", R"({"map":[{"set_id":"s1","brief_index":2,"min":0,"max":600}],
        "time_remainder":300,"game_duration":600,"cycles_done":"1/12","blocked":0})",
     [](Session& s, Outcome& o) { s.RequestAutoHomeworkMap(TakeMap(o)); }},
    {"HomeworkMapWithoutSettings", "api/getAutoHWMap", R"({"response":"no_settings","cycles_done":"3/12"})",
     [](Session& s, Outcome& o) { s.RequestAutoHomeworkMap(TakeMap(o)); }},
    // A set that cannot be played ends the homework.
    {"HomeworkSet", "api/getAutoHWSet", R"({"topic":[1,2],"optype":"plus","opnum":"3","calculate":1,"digits":2,
        "speed":0.8,"actions":5,"game_time":60,"show_time":0.7,"blocked":0,"game_type":1,"game_level":2})",
     [](Session& s, Outcome& o) {
         s.AutoHWTimer = 50;
         s.RequestAutoHomework(o.TakeValue<AutoHomeworkResponse>(), "s1", 2);
     }, Refusal::Silent, {}, "/topic"},
    {"Statistics", "api/getStatNew", R"({"headers":["Date","Topic","Speed"],"data":[["2026-03-16","S5","0.8"],""]})",
     [](Session& s, Outcome& o) { s.RequestStatistics(GameType::Plus, o.Take<StatResponse>()); }, Refusal::Silent},
    {"MultiplyStatistics", "api/getMultStat", R"({"headers":["Date","Factor"],"data":[["2026-03-16","4"]]})",
     [](Session& s, Outcome& o) { s.RequestStatistics(GameType::Multiply, o.Take<StatResponse>()); },
     Refusal::Silent},
    // Opens the room only to whom the server says so.
    {"ArAccess", "api/accessAr", R"({"status":true})",
     [](Session& s, Outcome&) {
         s.ArCityEnable = false;
         s.CheckARAvailability();
     }, Refusal::Silent,
     [](Session& s) { return s.ArCityEnable ? Json(true) : Json(); }, "/status"},
    {"CurrentCard", "api/current-card", R"({"ar_code":3,"title":"Owl","puzzles":[1,0,2],"isOpen":true,
        "icons":"owl.png","_id":"c3","version":2})",
     [](Session& s, Outcome& o) { s.RequestCurrentCard(o.Take<CardResponse>()); }},
    {"StudentCards", "api/all-cards-student", R"([{"ar_code":3,"title":"Owl","issued":true,"_id":"c3"}])",
     [](Session& s, Outcome& o) { s.RequestAllCardsStudent(o.TakeValue<Session::Cards>()); }},
    {"OlympiadLadder", "api/getOlympiadInfo", R"({"students":[{"level_id":"2","answer_correct":"9",
        "answer_avg_time":"1.5","position":1,"user":{"name":"Ann","current_user":true}},""],
        "leader_last_day":{"level_id":"2","position":1,"user":{"name":"Bo"}}})",
     [](Session& s, Outcome& o) { s.StartRoutine(s.GetOlympicStatCrt(o.Take<OlympicStatisticsRequest>(), 2)); }},
};
// clang-format on

/// The edition's session, signed in to the old server as a pupil, against canned replies.
class OldServerSession : public Journey
{
protected:
    void SetUp() override
    {
        Start(Editions::Student());
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "main"; }));
        session = Session::I();
        session->ProfileSelectCallback(Pupil, true);
        ASSERT_TRUE(Session::IsOldApi());
        // The pupil's own start asks for homework and limits; none of its replies may meet a canned one.
        Run(2);
        expectedErrors << "CurrentSequenceResponse or sequence == null";
        // The old sign-in sends its password as Base64.
        secrets << Password << QString::fromLatin1(Password.toUtf8().toBase64());
    }

    int Sent(const QString& path) { return static_cast<int>(School().Requests(path).size()); }

    Session* session = nullptr;
};

class DamagedOldReply : public OldServerSession, public testing::WithParamInterface<OldKind>
{
protected:
    /// What came of one reply, after checking what must hold for any reply.
    Json Ask(const QByteArray& body)
    {
        const OldKind& kind = GetParam();
        const std::string reply = body.toStdString();
        Outcome outcome;
        const int sent = Sent(kind.path);
        School().Faults().Canned(kind.path, Standin::Reply::Text(body), 1);
        kind.ask(*session, outcome);
        Run(0.5);

        const int asked = Sent(kind.path) - sent;
        if (kind.left)
            outcome.Record(kind.left(*session));
        else if (kind.refusal == Refusal::Silent && outcome.calls == 0)
            outcome.Record(Json());
        EXPECT_EQ(outcome.calls, 1) << reply;
        if (kind.refusal == Refusal::Retried) {
            EXPECT_THAT(asked, testing::AnyOf(1, 2)) << reply;
            // What a second try brought is the school's own answer.
            if (asked > 1)
                outcome.shown = Json();
        } else {
            EXPECT_EQ(asked, 1) << reply;
        }
        EXPECT_EQ(session->Token(), Pupil.token) << reply;
        EXPECT_FALSE(IsShown("OfflinePanel")) << reply;
        EXPECT_EQ(PendingWork::Count(), 0) << reply;
        if (std::string_view(kind.name) == "HomeworkSet" && outcome.shown.is_null()) {
            EXPECT_EQ(session->AutoHWTimer, 0) << reply << ": the homework is ended";
            EXPECT_TRUE(Shows(Session::GetLanguageString("data_error"))) << reply;
        }
        return kind.left ? outcome.shown : outcome.Delivered() ? outcome.shown : Json();
    }
};

TEST_P(DamagedOldReply, IsRefusedOrReadAsOnlyWhatItHolds)
{
    Damage::Sweep(GetParam().valid, "", [this](const QByteArray& body) { return Ask(body); });

    if (const Json::json_pointer needed(GetParam().needs); !needed.empty()) {
        Json without = JsonEx::Parse(QByteArray(GetParam().valid)).value();
        Json empty = without;
        empty[needed] = Json(empty[needed].type());
        without[needed.parent_pointer()].erase(needed.back());
        EXPECT_TRUE(Ask(Damage::Text(without)).is_null()) << "without " << needed;
        EXPECT_TRUE(Ask(Damage::Text(empty)).is_null()) << "with an empty " << needed;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedOldReply, testing::ValuesIn(Kinds), testing::PrintToStringParamName());

class OldServerWrites : public OldServerSession, public ICallback
{
protected:
    void Notify(bool success, CallbackAction action) override
    {
        EXPECT_EQ(action, CallbackAction::DataSave);
        saved.push_back(success);
    }

    std::vector<bool> saved;
};

} // namespace

/// The old server answers a result with any text: whatever it says counts as saved, and only silence does not.
TEST_F(OldServerWrites, AResultIsSavedWhenTheServerSaidAnything)
{
    const Lifetime lifetime;
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"api/writeStat",
         [&] {
             session->RequestWriteResult({lifetime, [this](bool ok) { saved.push_back(ok); }},
                                         {.gameType = GameType::Plus, .speed = 0.7f, .correctAnswer = 3});
         }},
        {"api/writeMultStat", [&] { session->RequestWriteMultResult(this, 2.5f, 4, 1, 1.5f, 7); }},
        {"api/writeAutoHWStat", [&] { session->RequestWriteAutoHWResult(GameType::Multiply, this, 6, 6, 1.5f, 3); }},
    };
    for (const auto& [path, write] : writes) {
        for (const QByteArray body : {"1", "{\"status\":", "{}", "[]", "null", "<html>", "", " \n"}) {
            saved.clear();
            School().Faults().Canned(path, Standin::Reply::Text(body), 1);
            write();
            Run(0.5);
            EXPECT_EQ(saved, std::vector{!body.trimmed().isEmpty()}) << path << ": " << body.toStdString();
        }
    }

    int totals = 0;
    for (const QByteArray body : {"{\"status\":", ""}) {
        School().Faults().Canned("api/saveOlympiadInfo", Standin::Reply::Text(body), 1);
        session->RequestWriteOlympicTotalResult({lifetime, [&] { ++totals; }}, 2, 9, 61.5f);
        Run(0.5);
    }
    EXPECT_EQ(totals, 2) << "the olympiad's total is confirmed whatever the reply";
    EXPECT_EQ(session->Token(), Pupil.token);
}

/// The old sign-in tells an empty answer from none, and an outdated application from any other reply, even one cut
/// short.
TEST_F(OldServerSession, TheOldSignInTellsNoUsersFromNoAnswer)
{
    const Lifetime lifetime;
    const auto users = [&](const QByteArray& body) {
        School().Faults().Canned("api/authorization", Standin::Reply::Text(body), 1);
        std::optional<QStringList> tokens;
        session->RequestLogin("ann@school.test", Password, {lifetime, [&](const std::optional<AuthResponse>& reply) {
                                                                if (reply) {
                                                                    tokens.emplace();
                                                                    for (const AuthUser& user : reply->data)
                                                                        tokens->append(user.token);
                                                                }
                                                            }});
        Run(0.5);
        return tokens;
    };
    EXPECT_EQ(users(" {} "), QStringList());
    EXPECT_EQ(users(R"({"info":"old_app_version","da)"), QStringList{"old_app_version"});
    EXPECT_EQ(users(R"({"data":[{"token":"t9","na)"), std::nullopt);
    EXPECT_EQ(users(""), std::nullopt);
}

/// A map reply that mentions that the school has no settings is no map; it is the other reply only where that quotes
/// the word among more, and says something.
TEST_F(OldServerSession, AReplyWithoutSettingsIsNoMap)
{
    const Lifetime lifetime;
    const auto read = [&](const QByteArray& body) {
        School().Faults().Canned("api/getAutoHWMap", Standin::Reply::Text(body), 1);
        std::vector<QString> seen;
        session->RequestAutoHomeworkMap({lifetime, [&](const auto& map, const auto& other) {
                                             seen = {map ? "map" : "", other ? other->cycles_done : ""};
                                         }});
        Run(0.5);
        return seen;
    };
    EXPECT_THAT(read(R"({"response":"no_settings","cycles_done":"3/12"})"), ElementsAre("", "3/12"));
    EXPECT_THAT(read(R"("no_settings")"), ElementsAre("", ""));
    EXPECT_THAT(read(R"({"response":"no_settings_yet","cycles_done":"3/12"})"), ElementsAre("", ""));
    EXPECT_THAT(read(R"({"error":"no_settings","response":"","cycles_done":"3/12"})"), ElementsAre("", ""));
    EXPECT_THAT(read(R"({"map":[],"cycles_done":"3/12"})"), ElementsAre("map", ""));
}
