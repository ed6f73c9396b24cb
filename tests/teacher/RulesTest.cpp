/*
 * Checks teacher-side rules without showing a scene: merging pupils' reports, ordering groups by
 * their next meeting, and the JSON exchanged with devices. The helpers build pupils, single
 * answers and the three-part report of a device, which the merge tests feed to GroupLesson.
 */
#include "engine/core/Time.h"
#include "teacher/groups/GroupsPanel.h"
#include "teacher/reports/DeviceReports.h"
#include "teacher/results/GroupLesson.h"
#include "teacher/socket/SequenceCommands.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {

StudentPtr Pupil(int id, bool isGuest = false)
{
    auto student = std::make_shared<Student>();
    student->id = student->dbId = id;
    student->isGuest = isGuest;
    return student;
}

Stat Answer(const StudentPtr& pupil, bool isCorrect, float speed)
{
    ResultEvent event;
    event.response = "7";
    event.result.isCorrect = isCorrect;
    event.result.speed = speed;
    return {event, pupil};
}

/// Four items, of which one is wrong; the zeros beyond them are not items.
StatList DeviceReports(const StudentPtr& pupil, quint16 averageMs)
{
    // `marks` is copied before the summary is filled in, so that each record carries only its own
    // part.
    Stat summary(std::shared_ptr<EKelinta>(), pupil);
    Stat marks = summary;
    summary.summary.emplace().okNum = 3;
    summary.summary->okAverageMs = averageMs;
    summary.summary->digits = 42;
    marks.stat.emplace().count = 4;
    marks.stat->stats = {900, 0, 800, 700, 0, 0};
    return {Stat(pupil), summary, marks};
}

} // namespace

TEST(Merge, AddsUpADevicesExamples)
{
    const StudentPtr pupil = Pupil(1);
    const Stat one = GroupLesson::MergeStats(DeviceReports(pupil, 1500)).at(0);
    EXPECT_EQ(std::tuple(one.type, one.okNum, one.count, one.mistakes, one.digits, one.okAverageMs),
              std::tuple(StatType::EKelinta, 3, 4, 1, 42, 1500.0));

    // Two device reports give 3 + 3 right of 4 + 4 items; the single wrong answer adds one item
    // and one mistake, hence 6, 9 and 3. The average is (1500 + 500) / 2 = 1000, untouched by that
    // answer.
    const std::vector<StatList> lesson{
        DeviceReports(pupil, 1500), {}, DeviceReports(pupil, 500), {Answer(pupil, false, 0)}};
    const Stat all = GroupLesson::MergeStats(lesson).at(0);
    EXPECT_EQ(std::tuple(all.okNum, all.count, all.mistakes, all.digits, all.okAverageMs),
              std::tuple(6, 9, 3, 0, 1000.0));
}

TEST(Merge, KeepsPupilsApartInTheOrderOfTheirFirstReport)
{
    // Both have the id 5; the guest's UserId is -5, which keeps them apart.
    const StudentPtr pupil = Pupil(5), guest = Pupil(5, true);
    const StatList merged = GroupLesson::MergeStats(
        StatList{Stat(guest), Stat(pupil), Answer(pupil, true, 1000), Answer(pupil, false, 3000)});
    ASSERT_EQ(merged.size(), 2U);
    EXPECT_EQ(std::pair(merged[0].UserId(), merged[0].type), std::pair(-5, StatType::None));
    // The speed is the mean of both answers, (1000 + 3000) / 2, the wrong one included. The
    // response is emptied even though both were "7".
    const ResultEvent& answers = *merged[1].resultEvent;
    EXPECT_EQ(std::tuple(answers.correctNum, merged[1].mistakes, merged[1].actions, answers.result.speed),
              std::tuple(1, 1, 2, 2000.0f));
    EXPECT_FALSE(answers.result.isCorrect);
    EXPECT_TRUE(answers.response.isEmpty());
}

TEST(Groups, TheOneThatMeetsNextComesFirst)
{
    GroupList groups;
    // Days run from 1 for Monday to 7 for Sunday; day 0 comes last on both dates. "9:30" precedes
    // "18:00", which a comparison as text would reverse, and the unreadable "soon" precedes both.
    for (const auto& [day, time] :
         {std::pair{0, "08:00"}, {1, "10:00"}, {7, "10:00"}, {3, "18:00"}, {3, "9:30"}, {3, "soon"}}) {
        const GroupPtr& group = groups.emplace_back(std::make_shared<Group>());
        group->id = static_cast<int>(groups.size());
        group->lesson_day = day;
        group->lesson_time = time;
    }
    const auto orderOn = [&](QDate day) {
        Time::SetCalendar(day.startOfDay());
        std::vector<int> ids;
        std::ranges::transform(GroupsPanel::SortByDay(groups), std::back_inserter(ids), &Group::id);
        return ids;
    };
    EXPECT_EQ(orderOn({2026, 3, 18}), std::vector({6, 5, 4, 3, 2, 1})) << "Wednesday";
    EXPECT_EQ(orderOn({2026, 3, 22}), std::vector({3, 2, 6, 5, 4, 1})) << "Sunday";
}

TEST(Wire, AProductCarriesItsPairAndTheFactorMask)
{
    Api::GenSeqCustomCmdMult command;
    // Has to be written as 0.7, not as the 0.699999988 that the float widens to.
    command.speed = 0.7f;
    command.SetTopic(GameType::Mult, {3, 10, 12});
    // Only the first two numbers reach the command, 25 as the abacus and 3 as the factor; a single
    // one throws.
    command.Update({{25, 0}, {3, 0}, {9, 0}, {12, 0}});
    EXPECT_EQ(JsonEx::ToBytes(command).toStdString(),
              R"({"abacus":25,"factor":3,"topic":[0,1,0,0,0,0,0,0,0,1],"time_hint":0.0,"speed":0.7,"game":3,)"
              R"("count_type":0})");
    EXPECT_THROW(command.Update({{25, 0}}), std::out_of_range);
}

TEST(Wire, ADeviceReportIsReadInAnyLetterCase)
{
    const auto info = AbacusInfoResponce::Parse(R"({"StudentID":12,"MsgMyState":{"MAC":"AA","BatteryLevel":4}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(std::pair(info->StudentID, int(info->msgMyState.BatteryLevel)), std::pair(12, 4));
    EXPECT_FALSE(AbacusInfoResponce::Parse("[12]"));
}
