// The classroom's events, cut short, emptied and with each member's type changed in turn, as the teacher's edition
// takes them from its socket while the results of an example are shown. None of them breaks the results or marks a
// pupil whom it does not name, and the answer that follows is marked as ever.

#include "teacher/lesson/LessonManager.h"
#include "tests/journeys/product/Damage.h"
#include "tests/support/TeacherJourney.h"

namespace {

// The pupils who take part from home.
const QString Sofia = "Sofia Rossi", Jakub = "Jakub Dvořák";
constexpr int SofiasId = 111, JakubsId = 112;

class DamagedClassroomEvent : public TeacherJourney
{
protected:
    /// Every damaged form of the event's data, and of the whole frame.
    void SendDamaged(const char* name, const Json& data)
    {
        const QByteArray whole = "42" + Damage::Text(Json::array({name, data}));
        std::vector<QByteArray> frames = Damage::Variants(data);
        for (QByteArray& frame : frames)
            frame = "42[\"" + QByteArray(name) + "\"," + frame + ']';
        if (!data.is_structured()) {
            for (const auto& others : {std::span(Damage::Foreign), std::span(Damage::Loose)}) {
                for (const Json& other : others)
                    frames.push_back("42" + Damage::Text(Json::array({name, other})));
            }
        }
        for (const qsizetype length : {whole.size() / 2, whole.size() - 1})
            frames.push_back(whole.left(length));

        for (const QByteArray& frame : frames) {
            School().Classroom().SendFrame(QString::fromUtf8(frame));
            Run(0.1);
            ASSERT_TRUE(IsShown("StatGamePanel")) << frame.toStdString();
        }
    }
};

} // namespace

TEST_F(DamagedClassroomEvent, NeitherBreaksTheResultsNorMarksAnotherPupil)
{
    EnterAsTeacher();
    OpenClassList();
    Click("StartLesson");
    ASSERT_TRUE(WaitFor("GameSettingsPanel"));
    School().Classroom().SetScripted(false);
    StartExample("Dad", "S/5");
    AnswerForClass();
    ASSERT_TRUE(WaitFor("StatGamePanel"));
    Run(6);
    const size_t rows = Rows("ResultRow").size();
    ASSERT_EQ(MarkOf(Sofia), "waiting");

    const auto& lessons = *Quillon::LessonManager::I();
    const int right = lessons.GetCurrentResult(-1);
    const Json answer{{"response", std::to_string(right)},
                      {"token", JakubsId},
                      {"result",
                       {{"sequence", {"+5", "+2"}},
                        {"teachServer", true},
                        {"time_hint", 0},
                        {"speed", 1.5},
                        {"game", 1},
                        {"count_type", 0},
                        {"hashSequence", ""}}}};
    SendDamaged("result", answer);
    SendDamaged("info_lesson", Json{{"users", {SofiasId, JakubsId}},
                                    {"group_info", {{"lesson_id", "4"}, {"type", "flash"}, {"date_start", "2026"}}}});
    SendDamaged("connect_student", JakubsId);
    SendDamaged("disconnect_student", JakubsId);

    EXPECT_EQ(Rows("ResultRow").size(), rows) << "no row for a pupil who is not in the lesson";
    EXPECT_EQ(MarkOf(Sofia), "waiting");
    EXPECT_EQ(MarkOf(Jakub), "wrong") << "what was left of his answers was taken, and some of it is no number";
    School().Classroom().Answer(SofiasId, QString::number(right));
    Run(1);
    EXPECT_EQ(MarkOf(Sofia), "right");
}
