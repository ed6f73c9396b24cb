#include "tests/support/TeacherJourney.h"

#include "device/discovery/EKScanner.h"
#include "device/registry/EKelintasDB.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"
#include "foundation/store/QuorApp.h"
#include "teacher/lesson/LessonManager.h"

void TeacherJourney::OpenTeacherForm(QSize windowSize)
{
    Start(Editions::Teacher(), windowSize);
    Click("StartWind/Start");
    ASSERT_TRUE(WaitFor("AuthPage/Email"));
}

void TeacherJourney::SubmitTeacherForm(const Demo::Person& person)
{
    Fill("AuthPage/Email", person.email);
    Fill("AuthPage/Password", person.password);
    Click("AuthPage/SignIn");
}

void TeacherJourney::EnterAsTeacher(QSize windowSize)
{
    OpenTeacherForm(windowSize);
    SubmitTeacherForm(Demo::Teacher);
    ASSERT_TRUE(WaitFor("GroupRow"));
}

void TeacherJourney::AddClassDevices(int count)
{
    // One by one, so that they are handed out in this order.
    for (int i = 0; i < count; ++i) {
        Standin::Abacus& abacus = AddAbacus();
        abacus.pupil.manner = Standin::Manner::Right;
        // Numbers start from 1001 in each call, so a count of 3 saves 1001, 1002 and 1003.
        EKelintasDB::SaveNewEA(abacus.Mac(), QString::number(1001 + i), abacus.Address().toString());
        EKScanner::ScanAll();
        ASSERT_TRUE(RunUntil([&] { return IsReady(abacus); }));
    }
}

void TeacherJourney::Enrol(int count)
{
    for (int i = 1; i <= count; ++i) {
        // Enrol(2) adds the ids 1001 and 1002 with the last names "1" and "2". A second call
        // starts at 1001 again.
        School().Data().Run("INSERT INTO users (id, first_name, last_name, course_id) VALUES (?, 'Pupil', ?, 11)",
                            {1000 + i, QString::number(i)});
    }
}

void TeacherJourney::OpenClassList(const QString& group)
{
    Click(RowWith("GroupRow", group).Find("OpenLesson"));
    ASSERT_TRUE(WaitFor("PreGamePanel"));
    Run(2); // The pupils at home arrive.
}

void TeacherJourney::SeatClass()
{
    for (const SceneObject& row : Rows("StudentRow")) {
        if (row.Find("Present").IsActive())
            Click(row.Find("Present"));
    }
    Click("AssignAll");
}

void TeacherJourney::StartExample(const QString& game, const QString& topic)
{
    Click("GameSettingsPanel/" + game);
    if (!topic.isEmpty())
        Click("GameSettingsPanel/" + topic);
    Click("StartExample");
    ASSERT_TRUE(WaitFor("GamePanel"));
}

void TeacherJourney::AnswerForClass(const QString& answer)
{
    ASSERT_TRUE(WaitFor("AnswerScreen", 60));
    const auto& lessons = *Quillon::LessonManager::I();
    // Read after the wait, so that the result is that of the example now being asked.
    Type(answer.isEmpty() ? QString::number(lessons.GetCurrentResult(lessons.sentMultIndex)) : answer);
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitFor("Verdict", 1));
}

void TeacherJourney::Pick(const QString& dropdown, const QString& option)
{
    Click(dropdown);
    Click("DropdownList/" + option);
}

std::vector<SceneObject> TeacherJourney::Rows(const QString& name)
{
    // Finds one row and returns all children of its parent, so the parent should hold nothing but
    // rows. With no row shown the list is empty, and RowWith then returns an empty object.
    return IsShown(name) ? Find(name).Parent().Children() : std::vector<SceneObject>();
}

SceneObject TeacherJourney::RowWith(const QString& name, const QString& text)
{
    for (const SceneObject& row : Rows(name)) {
        // Compares whole texts, so "Pupil 1" does not find "Pupil 10".
        if (std::ranges::count(row.GetComponentsInChildren<Label>(), text, &Label::Text) > 0)
            return row;
    }
    return {};
}

QString TeacherJourney::Cell(const SceneObject& row, const QString& column)
{
    const auto* label = row.Find(column).GetComponent<Label>();
    return label ? label->Text() : "(absent)";
}

QString TeacherJourney::MarkOf(const QString& pupil)
{
    static const QHash<QString, QString> meanings{{"check", "right"}, {"close", "wrong"}, {"clock", "waiting"}};
    const auto* mark = RowWith("ResultRow", pupil).Find("Mark").GetComponent<Icon>();
    // An icon name outside the table gives an empty text, unlike the "(absent)" for no icon at
    // all.
    return mark ? meanings[mark->Name()] : "(absent)";
}

QString TeacherJourney::ResultOf(const QString& pupil, const QString& column)
{
    return Cell(RowWith("ResultRow", pupil), column);
}
