/*
 * Runs the lesson file code against real files: saved progress, the lesson cache, the tool that
 * turns a table into a list of themes, and the tool that replaces recordings. The last test takes
 * the lessons of each language through the same table reader and the step parser, and checks their
 * clips. The lessons folder and the cache path are static settings shared by the whole process, so
 * a test that depends on a certain folder sets it before the call that reads it.
 */
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"
#include "lessons/authoring/CSVToJson.h"
#include "lessons/authoring/ChangeAudioFiles.h"
#include "lessons/player/LessonsController.h"
#include "lessons/progress/SaveLoadLessonsProgress.h"
#include "lessons/source/LessonCache.h"
#include "lessons/source/TeacherApp.h"
#include "tests/support/Player.h"

#include <QDirIterator>

using testing::ElementsAre;

TEST(Progress, MergesByNameAndPathAndKeepsALessonFinished)
{
    SaveLoadLessonsProgress progress;
    progress.savePath = Platform::DataPath("Saves/AllowedLessons.json");
    // Starts from a file cut off in the middle. Saving must still work, and the unreadable file is
    // kept beside the new one with the ending .damaged.
    AtomicFile::Write(progress.savePath, "[{");
    int added = 0;
    SaveLoadLessonsProgress::afterSave.Subscribe(&progress, [&] { ++added; });

    // An entry is known by path and name together. The second save shares only the name and is
    // added; the third matches the first and updates it, so three saves give two notices. The
    // merged entry takes currState 7 from the third and keeps isOver from the first.
    progress.SaveLesson({.path = "a", .name = "One", .isOver = true});
    progress.SaveLesson({.path = "b", .name = "One"});
    progress.SaveLesson({.path = "a", .name = "One", .currState = 7});
    EXPECT_EQ(added, 2);
    EXPECT_EQ(JsonEx::ToText(JsonEx::Parse(*AtomicFile::Read(progress.savePath))->at(0)),
              R"({"path":"a","name":"One","lessonTheme":"","currState":7,"version":0.0,"isOver":true})");
    EXPECT_TRUE(QFile::exists(progress.savePath + ".damaged"));
}

TEST(Cache, KeepsEveryNameInsideItsFolder)
{
    const QString outer = Platform::CachePath("outer");
    // The cache lies three folders below outer so that a name which climbs out still lands where
    // the scan can see it: ../../y joined to itself would end at outer/y.
    LessonCache::SetCachePath(outer + "/a/b/cache");
    const LessonCache cache;
    for (const QString name : {"../x", "../../y", "/z", "w/../../v", "..\\u"}) {
        cache.CreateDirectory(name);
        cache.SaveCaheCSV(name + '/' + name, "1;audio;привет");
        cache.SaveCacheAudio(name + "/audio/", name, "sound");
        cache.SaveConcreteLessonData(name);
        EXPECT_EQ(LessonCache::LoadCSVFile(name), "1;audio;привет") << name.toStdString();
    }
    // Hidden files are included so that none escapes the scan, and the slash after the cache path
    // keeps a sibling folder whose name merely begins the same from passing as inside.
    for (QDirIterator file(outer, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_TRUE(file.next().startsWith(LessonCache::CachePath() + '/'));
}

TEST(Cache, ReadsCodePage1251AndFindsNothingWhileOff)
{
    LessonCache cache;
    // These four bytes are not valid UTF-8, but in code page 1251 they spell the word expected
    // below.
    AtomicFile::Write(LessonCache::CachePath() + "/one/one", "\xF3\xF0\xEE\xEA");
    EXPECT_EQ(LessonCache::LoadCSVFile("one"), "урок");
    EXPECT_TRUE(cache.CheckCSVFile("one"));
    // The file is still in place, so the flag alone decides the second answer.
    cache.needCahe = false;
    EXPECT_FALSE(cache.CheckCSVFile("one"));
}

TEST(Authoring, TheTableBecomesThemes)
{
    TeacherApp::SetLessonsFolder(Platform::DataPath("Lessons"));
    // A dash in the first cell continues the theme above. The stray row has no theme yet and is
    // dropped, the empty row is skipped, and the version 1,5 with a comma is read as 0.
    AtomicFile::Write(Platform::DataPath("Lessons/LessonsData.csv"),
                      "header\r\n-;t0;stray;1;Stray\r\nTheme 1;t1;lesson1;1.5;Counting\r\n\r\n"
                      "-;t1;lesson2;1,5;Adding\r\nTheme 2;t2;lesson3;1;Friends");
    QStringList rows;
    for (const ThemeItemJson& theme : CSVToJson::GetThemeItemsFromCSV()) {
        for (const Lesson& lesson : theme.lessons)
            rows << QString("%1|%2|%3|%4").arg(theme.name, lesson.path, lesson.name).arg(lesson.version);
    }
    EXPECT_THAT(rows,
                ElementsAre("Theme 1|lesson1|Counting|1.5", "Theme 1|lesson2|Adding|0", "Theme 2|lesson3|Friends|1"));
}

TEST(Authoring, AMissingTableWritesNoListAndLetsTheSceneGoOn)
{
    LessonsController teacher;
    teacher.isTeacherMode = true;
    LessonsController::SetInstance(&teacher);
    const QString folder = Platform::DataPath("NoTable");
    TeacherApp::SetLessonsFolder(folder);
    CSVToJson tool;
    // Starts as true so that the false checked below can only come from the call.
    bool written = true;
    EXPECT_NO_THROW(written = tool.CreateJsonLessonData());
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(folder + "/LessonsData_update.json"));
    // The shared instance points at an object local to this test, so it is cleared before that
    // object goes away.
    LessonsController::SetInstance(nullptr);
}

TEST(Authoring, RecordingsArePairedByNameAndOnlyWhenTheCountsMatch)
{
    ChangeAudioFiles tool;
    tool.pathToNewAudio = Platform::DataPath("new");
    tool.pathToRootAudio = Platform::DataPath("old");
    // The folders are made out of order on purpose: pairing follows the sorted names, so 1, 2, 3
    // go to a, b, c. With only 2 and 3 present the counts differ and nothing is copied.
    for (const QString name : {"c", "a", "b"})
        AtomicFile::Write(tool.pathToRootAudio + '/' + name + "/audio/hello.mp3", "old");
    for (const QString name : {"2", "3"})
        AtomicFile::Write(tool.pathToNewAudio + '/' + name + "/take/hello.mp3", name.toUtf8());
    EXPECT_FALSE(tool.TryCopyAudio());
    EXPECT_EQ(AtomicFile::Read(tool.pathToRootAudio + "/a/audio/hello.mp3"), "old");

    AtomicFile::Write(tool.pathToNewAudio + "/1/take/hello.mp3", "1");
    EXPECT_TRUE(tool.TryCopyAudio());
    EXPECT_EQ(AtomicFile::Read(tool.pathToRootAudio + "/a/audio/hello.mp3"), "1");
    EXPECT_EQ(AtomicFile::Read(tool.pathToRootAudio + "/c/audio/hello.mp3"), "3");
}

// The parameter is the name of a language folder under the lessons content.
class OurLessons : public testing::TestWithParam<const char*>
{};

TEST_P(OurLessons, AreListedAsTheToolListsThemAndCanBePlayed)
{
    constexpr int MostDeviceSteps = 197;
    const QString folder = Platform::ContentPath("lessons/") + GetParam();
    TeacherApp::SetLessonsFolder(folder);
    const std::vector<ThemeItemJson> themes = CSVToJson::GetThemeItemsFromCSV();
    // The stored list must equal the tool's output character for character, so after a change to
    // the table it has to be written anew.
    EXPECT_EQ(JsonEx::ToIndentedText(JsonEx::From(themes)), *AtomicFile::Read(folder + "/LessonsData_update.json"));

    std::set<TypeAction> kinds;
    for (const ThemeItemJson& theme : themes) {
        for (const Lesson& lesson : theme.lessons) {
            const QString served = Platform::ContentPath("../standin/lessons/" + lesson.path + '/');
            qsizetype deviceSteps = 0;
            for (const LessonState& state :
                 LessonCreator::CreateStates(LessonCache::LoadCSVFile({}, served + lesson.path + ".csv"))) {
                SCOPED_TRACE(QString("%1, step %2").arg(lesson.path).arg(state.order).toStdString());
                kinds.insert(state.typeAction);
                // A step counts as its operations plus one, so a step with three operations adds 4
                // to the lesson's total.
                deviceSteps += state.operations.size() + 1;
                // A step may send the pupil back to itself or to an earlier step, never ahead.
                EXPECT_LE(state.errorOrder, state.index);
                EXPECT_TRUE(state.typeAction != TypeAction::Hands || state.operations.size() >= 2);
                EXPECT_TRUE(!state.NeedsClip() || AudioClip::FromFile(served + "audio/" + state.audioStr + ".mp3", {}));
            }
            EXPECT_LE(deviceSteps, MostDeviceSteps);
        }
    }
    // The kinds are gathered over all lessons of one language, so each language has to use all six
    // by itself.
    EXPECT_EQ(kinds.size(), 6U) << "every kind of step is used";
}

INSTANTIATE_TEST_SUITE_P(Languages, OurLessons, testing::Values("English", "Russian"));
