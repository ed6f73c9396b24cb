/*
 * Acts out a pupil's way through the lessons: launch, choice of theme and lesson, bead work on the
 * screen or on a device, and the look at saved progress afterwards. EnterSchool comes before the
 * helpers that click in the lesson scene, and StartLesson before those that read the running step.
 * Two records collect evidence along the way: heard takes the name of each clip played, and logged
 * takes critical messages. SolveStep reads the caption and the controller's state frame by frame,
 * and PlayToTheEnd repeats it until the lesson is over.
 */
#include "tests/journeys/lessons/LessonJourney.h"

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "foundation/files/AtomicFile.h"
#include "lessons/chooser/LessonButton.h"

namespace {

// Limit for the longer waits. SolveStep also turns it into a frame limit: 60 * 30 = 1800 frames
// for one step.
constexpr double LongestStep = 60;
QStringList logged;
QtMessageHandler nextHandler = nullptr;

} // namespace

LessonJourney::LessonJourney()
{
    // The lambda holds this, so the subscription is tied to _lifetime. That member is declared
    // after heard and is therefore destroyed before it.
    AudioOutput::Get().onPlay.Subscribe(_lifetime, [this](const AudioClip& clip) { heard << clip.name; });
}

void LessonJourney::EnterSchool(QSize windowSize)
{
    Launch(Editions::School(), windowSize);
    nextHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Warnings and lesser messages are passed on but not kept, so WasLogged finds critical
        // ones alone.
        if (type == QtCriticalMsg)
            logged << text;
        nextHandler(type, context, text);
    });
    EnterAs(Demo::Beginner);
    GoToLessonScene();
}

void LessonJourney::GoToLessonScene()
{
    Click("GameTypePanel/Quit");
    // The scene can be active while the loading panel still covers it, so both conditions must
    // hold before anything is clicked.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == u"KelintaSchool" && !IsShown("LoadingPanel"); }));
    Run(1);
}

void LessonJourney::OpenTheme(const QString& theme)
{
    if (!IsShown("LessonsWindow"))
        Click("OpenLessons");
    ASSERT_TRUE(WaitForText(theme));
    Run(0.3);
    // The rows are the siblings of the first Theme object. A row counts as folded when its lesson
    // is inactive, and an unfolded one is left alone, so a test may open a theme and then call
    // StartLesson, which opens it again.
    for (const SceneObject& row : Find("LessonsWindow/Theme").Parent().Children()) {
        const bool isFolded = !row.Find("Lesson").IsActiveInHierarchy();
        if (isFolded && std::ranges::count(row.GetComponentsInChildren<Label>(), theme, &Label::Text) > 0)
            ClickText(theme);
    }
    Step(2);
}

void LessonJourney::StartLesson(const QString& theme, const QString& lesson)
{
    OpenTheme(theme);
    // Cleared after the theme is open and before the click, so heard begins with the lesson's own
    // first clip.
    heard.clear();
    ClickText(lesson);
    ASSERT_TRUE(RunUntil(LessonsController::IsRunning));
}

void LessonJourney::ServeScript(const QStringList& rows)
{
    QString script = "header\n";
    // Keys count from 1 below the header: {"audio;one"} becomes "header" and "1;audio;one". Rows
    // must stay within Latin-1 because of the conversion below.
    for (qsizetype index = 0; index < rows.size(); ++index)
        script += QString("%1;%2\n").arg(index + 1).arg(rows[index]);
    School().Faults().Canned("beads_en.csv", {200, script.toLatin1()});
}

QString LessonJourney::Row(const QString& action, const QString& clip, const QString& operations)
{
    // Row("abacus", "false", "3") gives "abacus;10;4;abacus;seq;s4;false;false;false;false;3".
    // ServeScript puts the key in front.
    return QString("%1;10;4;abacus;seq;s4;false;false;false;%2;%3").arg(action, clip, operations);
}

void LessonJourney::LeaveLesson()
{
    Click("MenuButton");
    Run(0.3);
    Click("LessonMenu/ExitButtonText");
    Click("QuitDialog/Yes");
    ASSERT_FALSE(Lessons().inLesson);
}

void LessonJourney::SetBeads(int number)
{
    // A failed assertion leaves this function alone; the caller goes on unless it checks for the
    // failure.
    ASSERT_TRUE(Lessons().abacus->Controlable) << "the beads are locked at " << Caption().toStdString();
    Lessons().abacus->AnimateNumber(number);
}

void LessonJourney::Answer(int number)
{
    ASSERT_TRUE(WaitFor("SubmitAnswer", LongestStep));
    SetBeads(number);
    // Gives the animated beads time to arrive before the answer is submitted.
    Run(0.5);
    Click("SubmitAnswer");
}

void LessonJourney::SolveStep(Standin::Abacus* device)
{
    const int step = Lessons().CurrentState();
    const bool inMind = Lessons().CurrentAction() == TypeAction::Mind;
    // With "set2:900;5" the count starts at 2, and the caption "+5" then makes it 7.
    int total = Lessons().GetCurrentState().setFirst ? Lessons().GetFirsNumOperation() : 0;
    const auto set = [&](int number) { device ? device->SetBeads(number) : SetBeads(number); };

    // The same number may come twice in a row, so it is told apart by its dictation.
    for (qsizetype sounds = heard.size(), frames = 0; Lessons().inLesson && Lessons().CurrentState() == step; Step()) {
        // Ends a step that does not move on, since the loop has no other time limit.
        ASSERT_LT(++frames, LongestStep * 30) << "stuck at step " << step + 1 << ": " << Caption().toStdString();
        // True just in the pass where heard has grown since the last look; exchange hands back the
        // old size while storing the new one.
        const bool isNew = std::exchange(sounds, heard.size()) != heard.size();
        if (IsShown("NullifyWindow")) {
            set(Lessons().GetNeedNum());
        } else if (IsShown("SubmitAnswer")) {
            Answer(total);
        } else if (Caption() == u"=" && inMind && Lessons().inState) {
            set(total);
        } else if (Lessons().inLine && Caption().size() > 1 && Lessons().inState) {
            set(total = Lessons().CreateCurrentGameSeq()->GetResult());
        } else if (isNew && Lessons().inState && Caption().toInt() != 0) {
            // "+3" and then "-2" make 3 and then 1. A caption that is no number converts to 0 and
            // is passed over by the condition above.
            total += Caption().toInt();
            // In a mind step the beads are locked while the numbers run, so the sum is kept here
            // and set at "=" or with the answer.
            if (!inMind) {
                Run(0.5);
                set(total);
            }
        }
    }
}

void LessonJourney::PlayToTheEnd(Standin::Abacus* device)
{
    // A failed SolveStep returns with the lesson still running, so without the second condition
    // this loop would not end.
    while (Lessons().inLesson && !HasFatalFailure())
        SolveStep(device);
    ASSERT_TRUE(WaitFor("LessonEnd"));
}

bool LessonJourney::WaitForCaption(const QString& text)
{
    return RunUntil([&] { return Caption() == text; }, LongestStep);
}

bool LessonJourney::WaitToHear(const QString& clipPrefix)
{
    // Forgets earlier clips, so a clip already started does not count. Two calls in a row thus
    // check an order, and afterwards heard holds nothing from before the call.
    heard.clear();
    return RunUntil([&] { return !heard.isEmpty() && heard.back().startsWith(clipPrefix); }, LongestStep);
}

bool LessonJourney::IsOffered(const QString& lesson)
{
    return std::ranges::any_of(Find("LessonsWindow").GetComponentsInChildren<LessonButton>(), [&](LessonButton* entry) {
        // A lesson that is listed but locked gives false, just like one that is missing.
        return entry->GetLesson().name == lesson && entry->IsButtonInteractable();
    });
}

QStringList LessonJourney::SavedProgress()
{
    const auto file = AtomicFile::Read(Platform::DataPath("Saves/") + Demo::Beginner.name + "/AllowedLessons.json");
    // No file yet reads as an empty list. A record at step 1 becomes "beads_en:1", a finished one
    // at step 0 "beads_en:0!".
    const auto lessons = JsonEx::ParseAs<std::vector<Lesson>>(file.value_or("[]"));
    QStringList records;
    for (const Lesson& lesson : lessons.value())
        records << QString("%1:%2%3").arg(lesson.path).arg(lesson.currState).arg(lesson.isOver ? "!" : "");
    return records;
}

bool LessonJourney::WasLogged(const QString& text)
{
    return !logged.filter(text).isEmpty();
}
