/*
 * Checks how the session talks to the old REST interface: which fields it sends, how it reads odd
 * replies and what its callers hear. SetUp starts the student edition, waits for the main scene
 * and then hands the session a selected profile directly. A test queues replies with Answer, makes
 * a session call, lets time run and compares the latest request, as given by Sent, with the
 * expected text. The fixture is also the ICallback of the write requests and collects their
 * outcomes in saved.
 */
#include "app/session/Session.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/Numbers.h"
#include "net/rest/ApiHelper.h"
#include "tests/support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// No screen signs in to the old server any more, so these drive the session directly, against canned replies.
class OldServer : public Journey, public ICallback
{
protected:
    void SetUp() override
    {
        Start(Editions::Student());
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "main"; }));
        session = Session::I();
        // The ampersand in the token would split a form field if it were sent unescaped, and the
        // checks on Sent expect it whole. The blanks around Auto must be ignored for the homework
        // type to be recognised.
        session->ProfileSelectCallback({.token = "a&b", .hw_type = " Auto ", .status = 0, .role = "student"}, true);
    }

    void Answer(const QString& path, const QByteArray& text, int times = 1)
    {
        School().Faults().Canned(path, Standin::Reply::Text(text), times);
    }

    /// The latest request's fields, without those that the request core adds.
    std::string Sent(const QString& path)
    {
        // The request needs a moment to go out before it can be looked up.
        Run(0.3);
        QStringList fields;
        const std::vector<Standin::Request> requests = School().Requests(path);
        // With no request at all, size() - 1 wraps round to a huge index and at() throws, which
        // fails the test instead of reading outside the vector.
        for (const auto& [name, value] : requests.at(requests.size() - 1).fields)
            fields.append(name + '=' + value);
        return fields.join(' ').toStdString();
    }

    // The action is ignored, so saved mixes the outcomes of different writes in the order they
    // arrive.
    void Notify(bool success, CallbackAction) override { saved.push_back(success); }

    Session* session = nullptr;
    std::vector<bool> saved;
    // Declared last and so destroyed first: subscriptions tied to it end before the members that
    // their callbacks may use.
    Lifetime lifetime;
};

} // namespace

TEST_F(OldServer, ASequenceIsAskedForUntilItHasNumbersAndItsResultEchoesIt)
{
    // The latest reply queued for a path is served first. The session gets {}, then the list with
    // "x", then this one, which makes the three requests counted below.
    Answer("api/getFlashSeq", R"({"sequence":["5","-3"],"start_time":"17"})");
    Answer("api/getFlashSeq", R"({"sequence":["5","x"]})");
    Answer("api/getFlashSeq", "{}");
    QStringList numbers;
    session->RequestKelintaSequence({.themeIds = {1, 40}, .gameType = GameType::Minus, .length = 2},
                                    {lifetime, [&](const SequenceResponse& reply) { numbers = reply.sequence; }});
    Run(1);
    EXPECT_THAT(numbers, ElementsAre("5", "-3"));
    EXPECT_EQ(School().Requests("api/getFlashSeq").size(), 3);

    // The answers agree, so result=1 is sent, and 0.7 is written as 0.70. The 9 is not used yet:
    // while a sequence is held, actions is its length, here 2, and the sequence and its start_time
    // are sent back with it.
    const AnswerResult answer{
        .gameType = GameType::Map, .speed = 0.7f, .correctAnswer = 2, .inputAnswer = 2, .actions = 9};
    const Callback<bool> note = Later(this, CallbackAction::DataSave);
    Answer("api/writeStat", "ok");
    session->RequestWriteResult(note, answer);
    EXPECT_THAT(Sent("api/writeStat"),
                testing::StartsWith(R"(token=a&b theme={"data":[]} speed=0.70 actions=2 calculate=0 digits=0 result=1 )"
                                    R"(in_string=0 task_id= type=3 optype= opnum= sequence=["5","-3"] start_time=17 )"
                                    "correct_answer=2 input_answer=2"));

    // A multiplication forgets the sequence, and an error body is no confirmation.
    session->RequestMultiplicationSequence({2}, 1, {});
    Run(0.3);
    School().Faults().ErrorBody("api/writeStat", "Database is full");
    session->RequestWriteResult(note, answer);
    // With no sequence held any more, actions falls back to the 9 from the answer.
    EXPECT_THAT(Sent("api/writeStat"), testing::HasSubstr("actions=9"));
    EXPECT_THAT(saved, ElementsAre(true, false));
}

TEST_F(OldServer, TheHomeworkClockAnnouncesItsPartsOnlyDownwards)
{
    EXPECT_EQ(session->HomeworkType, HomeworkType::Auto);
    std::vector<int> parts;
    // Both events write to one list, the map's values as positive numbers and the timer's as
    // negative ones, so their order relative to each other can be checked.
    Session::OnHomeworkMapReceived.Subscribe(lifetime, [&](int left) { parts.push_back(left); });
    Session::OnHomeworkTimerPartUpdated.Subscribe(lifetime, [&](int left) { parts.push_back(-left); });
    // The map's reply must be in before the homework is marked as set and the timer started, hence
    // the short run between them.
    const auto play = [&](const QByteArray& map, double seconds) {
        Answer("api/getAutoHWMap", map);
        session->RequestAutoHomeworkMap({});
        Run(0.3);
        session->SetHomeworkSet(true);
        session->StartTimer();
        Run(seconds);
    };

    // Half a millisecond puts the calendar between two of them, where the date sent keeps its fraction.
    FrameLoop::Step(0.0005);
    const double now = Time::CalendarMilliseconds();
    // A whole number here would let the check on the fraction fail for the wrong reason, so the
    // test stops at once.
    ASSERT_NE(now, std::floor(now));
    // A game duration of zero gives no parts to count, so neither event fires although time
    // remains.
    play(R"({"time_remainder":5,"game_duration":0})", 1);
    EXPECT_THAT(parts, IsEmpty());
    const QString date = School().Requests("api/getAutoHWMap").at(0).Field("current_date");
    EXPECT_EQ(date, Numbers::ToText(now));
    EXPECT_TRUE(date.contains('.')) << date.toStdString();
    play(R"({"time_remainder":6,"game_duration":12})", 2);
    // With 6 of 12 left the map announces 3. The timer then tells 3 and, within the two seconds,
    // 2.
    EXPECT_THAT(parts, ElementsAre(3, -3, -2));

    session->UpdateTimerOnCorrectAnswer(30);
    session->PauseTimer();
    Answer("api/writeAutoHWStat", "1");
    // The equal sixes go out as result=1, 1.5f as time=1.5 and the last argument as factor=3. The
    // canned body of 1 is reported as a success.
    session->RequestWriteAutoHWResult(GameType::Multiply, this, 6, 6, 1.5f, 3);
    EXPECT_THAT(Sent("api/writeAutoHWStat"),
                testing::HasSubstr("result=1 brief_timer=0 time=1.5 factor=3 end_point=1"));
    EXPECT_THAT(saved, ElementsAre(true));
    EXPECT_THAT(LogHelper::Logs().toStdString(), testing::HasSubstr("Auto homework answer right, counted for the day"));
}

TEST_F(OldServer, TablesLimitsAndCardsSurviveOddReplies)
{
    std::vector<int> rows;
    for (const char* reply : {R"({"headers":["h"],"data":[["a",1],"",["b"]]})", R"("")", "", "<html>"}) {
        Answer("api/getStatNew", reply);
        session->RequestStatistics(GameType::Plus,
                                   {lifetime, [&](const std::optional<StatResponse>& table) {
                                        // Records -1 for no table, 0 for a table without rows, and
                                        // otherwise the number of rows.
                                        rows.push_back(!table ? -1 : table->data ? int(table->data->size()) : 0);
                                    }});
        Run(0.3);
    }
    // One of the three entries in the first reply is kept as a row. The quoted empty text and the
    // empty body give no table, while the HTML gives a table without data.
    EXPECT_THAT(rows, ElementsAre(1, -1, -1, 0)) << "an empty reply is answered too, with no table";

    // The topic arrives as text and the digits are unreadable, yet the topic limit is still taken
    // as 21.
    Answer("api/getTopicDigits", R"( {"Topic":"21","digits":"x"} )");
    session->UpdateMaxTopicIds();
    Run(0.3);
    EXPECT_EQ(Session::MaxTopicId(), 21);

    std::vector<bool> gotCard;
    School().Faults().ErrorBody("api/card-info", "No such card");
    // The id holds an ampersand and an equals sign and must arrive as one field, not as an id of 1
    // and a second field x. The error body still calls back, without a card.
    session->RequestCardInfo("1&x=2", {lifetime, [&](const auto& card) { gotCard.push_back(card.has_value()); }});
    EXPECT_EQ(Sent("api/card-info"), "type=0 token=a&b id=1&x=2");
    EXPECT_THAT(gotCard, ElementsAre(false));
}

TEST_F(OldServer, APictureIsLoggedByTheAddressItWasAskedFor)
{
    const QString base = ApiHelper::universalUrl();
    // The log must keep this path with both its slashes, just as given. The second picture is
    // asked for by its full address and is logged by that.
    Session::RequestSprite("/cards/7.png/", 64, {});
    Session::RequestSpriteByUrl(base + "cards/8.png", 0, {});
    Run(0.5);
    const std::string logs = LogHelper::Logs().toStdString();
    EXPECT_THAT(logs, testing::HasSubstr("GetSprite 1./cards/7.png/"));
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(("GetSprite 1." + base + "cards/7.png").toStdString())));
    EXPECT_THAT(logs, testing::HasSubstr(("GetSprite 1." + base + "cards/8.png").toStdString()));
}
