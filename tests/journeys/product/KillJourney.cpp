/*
 * Kills the application again and again during one homework day and checks after each restart that
 * no answer once seen in storage has gone and that the data files still read. The test draws a
 * seed for each run. The run plays on by chance until its kill, which comes either at a random
 * frame or around a submitted answer. What has been stored so far is kept in a file of its own,
 * because the runs share no memory. Each look compares the device and the school with that record
 * before extending it, and a last run without a kill does the same.
 */
#include "app/roles/ShellPanel.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/json/Json.h"
#include "foundation/sqlite/Database.h"
#include "net/saves/SaveFile.h"
#include "net/saves/SaveManager.h"
#include "tests/journeys/homework/HomeworkVisit.h"
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>

namespace {

constexpr int KillsPerDay = 25;
/// Frames from launch; sign-in and arrival take about a third of them.
constexpr int LastKillFrame = 1200;
/// Lets a kill land anywhere in the frames around the one that took the last look at the files.
constexpr int LongestKillDelayUs = 40'000;

// The seed fixes every random choice of the day's runs, so a failure that prints it can be played
// with the same choices again.
struct KilledDay
{
    const char* name;
    Edition (*edition)();
    quint32 seed;

    friend void PrintTo(const KilledDay& day, std::ostream* out) { *out << day.name << ", seed " << day.seed; }
};

/// Each homework set's answers, in order, as "R12": right or wrong (lower case for a second try), and the answer.
using Answers = std::map<QString, QStringList>;

// Mark(false, true, "12") gives "w12".
QString Mark(bool right, bool repeat, const QString& answer)
{
    const QChar mark = right ? 'R' : 'W';
    return (repeat ? mark.toLower() : mark) + answer;
}

/// Plays a homework day while it is killed again and again at random moments, each time starting it anew.
class KilledHomeworkDay : public HomeworkVisit, public testing::WithParamInterface<KilledDay>
{
protected:
    static QString EverStoredPath() { return Sandbox::Path("ever-stored.json"); }

    /// What the device and the school hold. Every file must still be readable.
    Answers Stored()
    {
        Answers stored;
        const QDir folder(Platform::DataPath());
        for (const QString& name : folder.entryList({"*.bin"}, QDir::Files)) {
            SaveFile save;
            const auto bytes = AtomicFile::Read(folder.filePath(name));
            EXPECT_TRUE(bytes && save.Load(SaveManager::Decrypt(QString::fromUtf8(*bytes))))
                << "unreadable " << name.toStdString();
            // These marks are provisional: a set that the school already holds is replaced below.
            for (const HomeworkResult& answer : save.last_homework_result)
                stored[QString::number(save.last_homework_id)] << Mark(answer.result, answer.repeat, answer.answer);
        }
        for (const auto& name : folder.entryList({"*.json", "*.sav"}, QDir::Files))
            EXPECT_TRUE(JsonEx::Parse(AtomicFile::Read(folder.filePath(name)).value_or("")).has_value())
                << name.toStdString();
        // A sound database answers quick_check with the single row "ok"; one that cannot be opened
        // or queried throws, which is turned into a failure so that the remaining files are still
        // looked at.
        for (const auto& name : folder.entryList({"*.db"}, QDir::Files)) {
            try {
                const auto verdict = Sqlite::Database(folder.filePath(name)).Query("PRAGMA quick_check");
                EXPECT_EQ(verdict.at(0).first().toString(), "ok") << name.toStdString();
            } catch (const Sqlite::Error& error) {
                ADD_FAILURE() << name.toStdString() << ": " << error.what();
            }
        }
        for (QDirIterator found(folder.path(), {"*.damaged*"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();)
            ADD_FAILURE() << "set aside as damaged: " << found.next().toStdString();

        const auto sets = School().Data().Rows("SELECT id, results FROM homework WHERE uploaded IS NOT NULL");
        for (const Standin::Json& set : sets) {
            QStringList& answers = stored[QString::number(set["id"].get<qint64>())];
            // The school's copy replaces the device's, or a set held by both would count each
            // answer twice.
            answers.clear();
            for (const Standin::Json& answer : set["results"])
                answers << Mark(answer["result"] == true, answer["repeat"] == true,
                                QString::fromStdString(answer["answer"].get<std::string>()));
        }
        return stored;
    }

    /// Fails on any answer of an earlier look that is not there any more, and adds what is new.
    Answers ExpectKept()
    {
        const Answers now = Stored();
        // Before the first look there is no record, and the comparison starts from an empty one.
        auto ever = JsonEx::ParseAs<Answers>(AtomicFile::Read(EverStoredPath()).value_or("{}")).value_or(Answers());
        for (const auto& [set, answers] : ever) {
            // Only the recorded beginning must match: after R3, W5 a list of R3, W5, r4 passes,
            // while R3 alone or a missing set fails.
            const QStringList kept = now.contains(set) ? now.at(set) : QStringList();
            EXPECT_EQ(kept.mid(0, answers.size()), answers) << "the answers of set " << set.toStdString();
        }
        for (const auto& [set, answers] : now) {
            // A list that has become shorter never replaces the longer one in the record, so a
            // loss goes on failing at later looks.
            if (answers.size() > ever[set].size())
                ever[set] = answers;
        }
        EXPECT_TRUE(AtomicFile::Write(EverStoredPath(), JsonEx::ToBytes(JsonEx::From(ever))));
        return ever;
    }

    // Never returns by itself: the loop at its end runs until the kill.
    void PlayUntilKilled(int day, quint32 seed)
    {
        QRandomGenerator chance(seed);
        if (day == 1)
            Plan("playtime = 60, start_time = 1000");
        // Half of the kills come as an answer is given, when files are being written.
        const bool atAnswer = chance.bounded(2) == 0;
        // A kill at an answer also gets a frame, 2400, in case the awaited answer does not come.
        const int killFrame = atAnswer ? 2 * LastKillFrame : chance.bounded(1, LastKillFrame);
        // The upper bound is exclusive, so the kill comes with the first, second or third answer.
        // From -1 the countdown only moves further from zero and never triggers.
        _killAnswer = atAnswer ? chance.bounded(1, 4) : -1;
        _killDelay = std::chrono::microseconds(chance.bounded(atAnswer ? LongestKillDelayUs / 2 : LongestKillDelayUs));
        int frame = 0;
        const Lifetime counting;
        // Subscribed before the launch, so that its frames count too and the first look sees what
        // the previous kill left, before this run plays on.
        onStep.Subscribe(counting, [&] {
            ++frame;
            if (frame == 1)
                ExpectKept();
            if (frame == killFrame)
                KillSoon();
        });
        Launch(GetParam().edition());
        Arrive();
        for (;;)
            PlayOn(chance);
    }

    // The look comes before the kill is set, so the record holds only what was already stored by
    // then, and all of that must survive. The play goes on during the delay, and what it stores
    // meanwhile may be kept or lost.
    void KillSoon()
    {
        ExpectKept();
        KillAfter(_killDelay);
    }

    /// Answers, mostly right, tries again or not, closes the statistics and starts the next set.
    void PlayOn(QRandomGenerator& chance)
    {
        const SceneObject statistics = ShellPanel::Of(PanelId::KelintaNewStat);
        const bool atHomework = ISchoolRoom::mode == Mode::Homework && NewRoomController::I();
        if (IsShown("HomeworkAnotherTry"))
            Click(chance.bounded(2) == 0 ? "HomeworkAnotherTry/Yes" : "HomeworkAnotherTry/No");
        else if (atHomework && Room().submitButton.IsActive() && Room().CurrentSequence()) {
            // About one answer in four is wrong, by one too many.
            Enter(RightAnswer() + (chance.bounded(4) == 0 ? 1 : 0));
            // Set before the click, so that the delay, here under 20 ms, runs while the answer is
            // being submitted and stored.
            if (--_killAnswer == 0)
                KillSoon();
            Click("HomeworkPad/Submit");
        } else if (statistics && statistics.IsActive())
            Click(statistics.Find("Close"));
        else if (!atHomework && IsShown("StartHomework") && Stage::Get().contains(PlaceOf(Find("StartHomework"))))
            StartSet();
        Step();
    }

private:
    int _killAnswer = -1;
    std::chrono::microseconds _killDelay{};
};

} // namespace

TEST_P(KilledHomeworkDay, AlwaysRestartsWithEveryAnswerItHadStored)
{
    QRandomGenerator chance(GetParam().seed);
    for (int day = 1; day <= KillsPerDay; ++day) {
        const quint32 seed = chance.generate();
        InEarlierRun([&] { PlayUntilKilled(day, seed); });
        // Stops at the first bad run, as the later ones would build on its files.
        ASSERT_FALSE(HasFailure()) << "after kill " << day << ", seed " << GetParam().seed;
    }
    Launch(GetParam().edition());
    // Looks at what the last kill left; the look after the arrival shows that signing in and
    // loading lost nothing either.
    ExpectKept();
    Arrive();
    const Answers ever = ExpectKept();
    qsizetype answers = 0;
    for (const auto& [set, marks] : ever)
        answers += marks.size();
    // With 25 kills at least 12 answers must be on record, or the comparisons could have passed on
    // almost nothing.
    EXPECT_GE(answers, KillsPerDay / 2) << "too little was stored to show anything";
}

// The same edition runs twice with different seeds, under a second name because test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Editions, KilledHomeworkDay,
                         testing::Values(KilledDay{"Ar", Editions::Ar, 11}, KilledDay{"Student", Editions::Student, 12},
                                         KilledDay{"School", Editions::School, 13},
                                         KilledDay{"ArAgain", Editions::Ar, 14}),
                         [](const auto& run) { return run.param.name; });
