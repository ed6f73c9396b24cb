/*
 * Follows pupils through homework, statistics, the olympiad, cards and rosters over HTTP. SignInAs
 * decides whose data the following requests touch, so tests switch pupils to check that records
 * stay apart. Dates come from the fixture's clock, which starts on 12 March 2025 at 15:00 and
 * moves when a test advances it. Results are posted first and then read back through other routes.
 */
#include "tests/standin/SchoolFixture.h"

namespace Standin {
namespace {

using namespace std::chrono_literals;

class SchoolProgress : public SchoolFixture
{
protected:
    Json Homework() { return Get("panel/homework/student").Payload()["results"]; }

    Answer Upload(const Json& set)
    {
        return Post("panel/homework/student", {{"homework_id", JsonText(set["id"])}, {"results", "[]"}});
    }

    Json SequenceOf(const Json& set)
    {
        Form form;
        // Sends the set's own members back as form fields. Text goes bare, since JSON text would
        // wrap it in quotes, and other values go as JSON.
        for (const auto& [name, value] : set.items())
            form.emplace_back(name.c_str(), value.is_string() ? TextOf(value) : JsonText(value));
        return Post("panel/homework/getSequance", form).Payload()["results"];
    }

    void NextDay(const Demo::Person& person)
    {
        clock.Advance(24h);
        // Signs in after the clock has moved, so the token is made at the new time.
        SignInAs(person);
    }
};

TEST_F(SchoolProgress, HomeworkStaysListedUntilUploadedAndStopsAfterTwoDays)
{
    SignInAs(Demo::Advanced);
    const Json sets = Homework();
    // Two days of three sets each: the third is still dated the 12th and the fourth the 13th.
    ASSERT_EQ(sets.size(), 6U);
    EXPECT_EQ(sets[2]["date"], "2025-03-12T00:00:00");
    EXPECT_EQ(sets[3]["date"], "2025-03-13T00:00:00");
    EXPECT_EQ(SequenceOf(sets[0])["operations"].size(), 5U);
    EXPECT_EQ(SequenceOf(sets[1])["operations"][0]["time"], 1200);
    EXPECT_THAT(SequenceOf(sets[2]).get<std::string>(), testing::MatchesRegex("[1-9]{2} x 7"));
    // Fetching the sequences must not count as doing the homework, so the list is unchanged.
    EXPECT_EQ(Homework(), sets);

    SignInAs(Demo::Beginner);
    // Another pupil's set is reported as not found.
    EXPECT_EQ(Upload(sets[0]).status, 404);
    SignInAs(Demo::Advanced);
    EXPECT_EQ(Upload(sets[0]).status, 200);
    EXPECT_EQ(Homework().front(), sets[1]);
    // The first set is uploaded a second time here and is still accepted.
    for (const Json& set : sets)
        EXPECT_EQ(Upload(set).status, 200);
    EXPECT_EQ(Get("panel/homework/student").Error(), "Completed 2 days homework");
    EXPECT_EQ(Get("panel/student/cycleinfo").Payload()["days_done"], 2);

    NextDay(Demo::Advanced);
    // The 12th and 13th are both done, so the list resumes with the 14th.
    EXPECT_EQ(Homework().front()["date"], "2025-03-14T00:00:00");
    for (int day = 0; day < 4; ++day) {
        NextDay(Demo::Advanced);
        // Nothing is uploaded on these days, yet the list must not grow beyond two days' worth.
        EXPECT_LE(Homework().size(), 6U) << "missed days do not pile up";
    }
}

TEST_F(SchoolProgress, StatisticsAndAwardsFollowTheCommits)
{
    SignInAs(Demo::Beginner);
    const QString steps = R"([{"operation":"0+5","time":800},{"operation":"5-3","time":800}])";
    // Three commits of two steps each: two with task type 1, one of them failed, and one with task
    // type 2.
    for (const auto& [task, success] : Form{{"1", "true"}, {"1", "false"}, {"2", "true"}}) {
        Post("panel/homework/commit-seq", {{"game_type", "Dad"},
                                           {"width", "1"},
                                           {"topic", "B3"},
                                           {"operations", steps},
                                           {"eabacus", "true"},
                                           {"task_type", task},
                                           {"success", success}});
    }
    Post("panel/homework/commit-seq",
         {{"game_type", "Mult"}, {"operation", R"("12 x 7")"}, {"task_type", "2"}, {"success", "true"}});

    Json homework = Get("panel/user/stat").Payload()["statistic"];
    // The two commits with task type 1 appear here; the other two are listed under the simulator.
    ASSERT_EQ(homework.size(), 2U);
    // The digit before the sign is dropped, so "0+5" at 800 is kept as "+5;800".
    EXPECT_EQ(homework[0]["seq"], Json::array({"+5;800", "-3;800"}));
    EXPECT_EQ(homework[0]["date"], "2025-03-12T15:00:00.000");
    EXPECT_EQ(homework[0]["eabacus"], true);
    EXPECT_EQ(homework[1]["result"], false);
    // The second simulator entry is the multiplication, which sent no width: 2 fits the two digits
    // of 12.
    EXPECT_EQ(Get("panel/user/stat/simulator").Payload()["statistic"][1]["width"], 2);
    // Steps count when their commit succeeded: 2 + 2 from the sums and 1 from the multiplication.
    // The failed commit adds nothing.
    EXPECT_EQ(Get("panel/awards").Payload()["correct_actions"], 5);

    SignInAs(Demo::Sister);
    EXPECT_EQ(Get("panel/user/stat").Payload()["statistic"], Json::array());
}

TEST_F(SchoolProgress, TheOldGenerationKeepsResultsToo)
{
    // This generation takes the password in Base64 and expects the token as a form field instead
    // of a header.
    const Form login{{"log", Demo::Beginner.email}, {"pwd", QByteArray(Demo::Beginner.password).toBase64()}};
    const QString token = TextOf(Post("api/authorization", login).Parsed()["data"][0]["token"]);
    Post("api/writeStat", {{"token", token},
                           {"theme", R"({"data":[1,0,1]})"},
                           {"speed", "1,50"},
                           {"actions", "4"},
                           {"calculate", "1"},
                           {"digits", "2"},
                           {"result", "1"},
                           {"type", "1"}});
    // The clock stands still during the test, so the stored time can be compared to the
    // millisecond.
    const std::string now = std::to_string(clock.Now().toMSecsSinceEpoch());
    // The speed went in as "1,50" with a comma and comes back as "1.5".
    EXPECT_EQ(Post("api/getStatNew", {{"token", token}, {"type", "1"}}).Parsed()["data"][0],
              Json::array({"1", now, "14", "1.5", "2", "4", "1", "1"}));
    EXPECT_EQ(Post("api/getTopicDigits", {{"token", token}}).body, R"({"topic":"3","digits":"1"})");
    // A login without a password gets an empty object, with no token in it.
    EXPECT_EQ(Post("api/authorization", {{"log", Demo::Beginner.email}}).body, "{}");
}

TEST_F(SchoolProgress, TheDaysBestRunLeadsTheLadderTheNextDay)
{
    // Qt drops one slash of a path that begins with two; after "/." both reach the wire.
    SignInAs(Demo::Beginner);
    // The weaker run comes second, so a ladder that kept the latest run instead of the best would
    // fail below.
    for (const char* correct : {"12", "3"})
        Post(".//panel/olympiad/stat", {{"level_id", "1"}, {"answer_correct", correct}, {"play_time", "30.0000"}});
    Json today = Get(".//panel/olympiad/stat?level_id=1").Payload();
    EXPECT_EQ(today["students"].size(), 5U);
    // 30 seconds over 12 correct answers is 2.5; the run with 3 would have given 10.
    EXPECT_EQ(today["students"][0]["answer_avg_time"], "2.5000");
    EXPECT_EQ(today["leader_last_day"]["user"]["current_user"], false);
    // The pupil has not played level 2, so that ladder is one entry shorter.
    EXPECT_EQ(Get(".//panel/olympiad/stat?level_id=2").Payload()["students"].size(), 4U);
    EXPECT_EQ(Get("panel/olympiad/stat?level_id=1").status, 404);
    EXPECT_EQ(Get("panel/awards").Payload()["olympic_wins"], 0);

    NextDay(Demo::Beginner);
    // Yesterday's leader is settled by the change of day: the same runs gave no win before the
    // clock moved, and now give one.
    EXPECT_EQ(Get(".//panel/olympiad/stat?level_id=1").Payload()["leader_last_day"]["user"]["current_user"], true);
    EXPECT_EQ(Get("panel/awards").Payload()["olympic_wins"], 1);
}

TEST_F(SchoolProgress, CardsBelongToTheirCollector)
{
    SignInAs(Demo::Advanced);
    Json cards = Get("panel/user/arcard").Payload()["cardResponse"];
    ASSERT_EQ(cards.size(), 4U);
    EXPECT_TRUE(cards[0]["issued"] && cards[2]["processing"] && !cards[3]["issued"]);
    // The older route must show the same puzzles as the card in progress. It takes the token in
    // the query.
    EXPECT_EQ(Get("api/current-card?type=0&token=" + school.TokenFor(Demo::Advanced) + '&').Parsed()["puzzles"],
              cards[2]["pazzle"]);

    SignInAs(Demo::Sister);
    EXPECT_EQ(Get("panel/ar/access").Payload()["status"], true);
    // Having access does not mean having cards: the list is empty, not another pupil's.
    EXPECT_EQ(Get("panel/user/arcard").Payload()["cardResponse"], Json::array());
}

TEST_F(SchoolProgress, OnlyTheTeacherSeesTheRosters)
{
    SignInAs(Demo::Teacher);
    // The quotation marks in the name have to survive both the form encoding and the JSON that
    // comes back.
    Post("panel/groups", {{"groupName", "\"New\" 1"}, {"lesson_day", "2"}, {"price", "9.5"}});
    Json groups = Get("panel/groups?size=9999").Payload()["list"];
    EXPECT_EQ(groups[1]["title"]["en"], "Quick Foxes");
    // A new group is listed after the existing ones, and its title is plain text where theirs is
    // an object with a text per language.
    EXPECT_EQ(groups[2]["title"], "\"New\" 1");
    EXPECT_EQ(Get("panel/groups/11/students?page=0").Payload()["list"].size(), 7U);
    EXPECT_EQ(Get("panel/students?filter=JTdCJTIyc3RhdHVzJTIyJTNBJTIyMCUyMiU3RA").Payload()["list"].size(), 11U);
    EXPECT_EQ(Get("panel/offices/?size=999").Payload()["list"].size(), 2U);

    SignInAs(Demo::Beginner);
    // The same roster that the teacher has just read is forbidden to a pupil.
    EXPECT_EQ(Get("panel/groups/11/students").status, 403);
}

} // namespace
} // namespace Standin
