/*
 * Covers what happens around a lesson: leaving and coming back, signing out, shortcuts, settings,
 * lost connections, new versions, broken scripts and a teacher's own folders. Progress is judged
 * by the saved records, and caching by how many requests for a clip have reached the school. The
 * pupil's tests go through EnterSchool, while the teacher's test starts the workbench on files it
 * has written itself.
 */
#include "app/session/Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Slider.h"
#include "foundation/files/AtomicFile.h"
#include "lessons/source/TeacherApp.h"
#include "tests/journeys/lessons/LessonJourney.h"

using testing::ElementsAre;

using Visiting = LessonJourney;

TEST_F(Visiting, ALessonResumesWhereItWasLeftAlsoOnASecondVisit)
{
    EnterSchool();
    StartLesson();
    // The second step's clip proves that step 0 is done, so leaving now saves step 1.
    ASSERT_TRUE(WaitToHear("rods"));
    LeaveLesson();
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:1"));

    StartLesson();
    EXPECT_THAT(heard, ElementsAre("rods"));
    ASSERT_TRUE(WaitToHear("one"));
    // A second way out, straight from the scene instead of through the lesson menu, has to save
    // the step as well.
    Click("ExitTapestry");
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    EXPECT_FALSE(IsShown("LessonPanel"));
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:2"));

    EnterAs(Demo::Beginner);
    Screenshot("game-room");
    GoToLessonScene();
    StartLesson();
    // The saved step 2 is shown as 3, since the counter starts at 1.
    EXPECT_EQ(TextOf("StepCounter"), "3/11");
    Click("PreviousStep");
    EXPECT_EQ(TextOf("StepCounter"), "2/11");
    EXPECT_EQ(heard.back(), "rods");
    Quit();
    // Going back lowered the record from 2 to 1: it keeps the step the pupil is at, not the
    // furthest one reached.
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:1"));
}

TEST_F(Visiting, AForcedSignOutKeepsTheStepAndEndsThePause)
{
    EnterSchool();
    StartLesson();
    ASSERT_TRUE(WaitToHear("rods"));
    // The menu stays open on purpose: it holds the lesson's time, and the sign-out has to set the
    // scale back to 1 or everything after it would stand still.
    Click("MenuButton");
    Session::I()->ForceLogOut();
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    EXPECT_THAT(SavedProgress(), ElementsAre("beads_en:1"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Visiting, AStepPastTheEndResumesAtTheFirst)
{
    EnterSchool();
    // The lesson has 11 steps, 0 to 10, so 11 is the first value out of range.
    AtomicFile::Write(Platform::DataPath("Saves/") + Demo::Beginner.name + "/AllowedLessons.json",
                      R"([{"path":"beads_en","name":"1. Meet the abacus","currState":11}])");
    // Leaves for the room and returns, so the lesson scene is entered anew with the changed record
    // in place.
    Click("LessonHomeworkText");
    ArriveInRoom();
    EXPECT_FALSE(IsShown("OpenLessons"));
    EXPECT_TRUE(IsShown("MenuButton"));
    GoToLessonScene();
    StartLesson();
    EXPECT_EQ(TextOf("StepCounter"), "1/11");
}

TEST_F(Visiting, TheShortcutsLeadAwayAndBack)
{
    EnterSchool();
    Click("LessonFeedbackText");
    EXPECT_FALSE(IsShown("MenuButton"));
    Click("FeedbackPanel/Close");

    Click("LessonStatisticsText");
    Run(1);
    EXPECT_FALSE(IsShown("OpenLessons"));
    Screenshot("statistics");
    Click("Close");

    StartLesson();
    Click("MenuButton");
    Run(0.3);
    Click("LessonMenu/AbacusPickerTitle");
    Click("AbacusPicker/Add");
    Screenshot("leave-banner");
    // No keeps the lesson and the picker, so Add can be clicked again; Yes ends the lesson and
    // also lets time run again.
    Click("LeaveLessonBanner/No");
    Click("AbacusPicker/Add");
    Click("LeaveLessonBanner/Yes");
    EXPECT_FALSE(Lessons().inLesson);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Visiting, TheSettingsChangeVoiceAndLanguage)
{
    EnterSchool({1024, 768});
    Click("MenuButton");
    Run(0.3);
    Click("LessonSettingsText");
    // The click lands in the middle of the slider, which gives the volume of about 0.5 checked
    // below.
    Click(Find<Slider>("LessonSettings/Voice"));
    ClickText("Русский");
    Screenshot("settings-russian");
    Click("LessonSettings/Close");
    Click("LessonMenu/Close");

    // The names differ by language, so finding them shows that the list was fetched anew; the
    // request below shows the same for the clips.
    StartLesson("Косточки", "1. Знакомство с абакусом");
    EXPECT_NEAR(Find<AudioSource>("Presenter")->Volume(), 0.5, 0.02);
    EXPECT_FALSE(School().Requests("beads_ru/audio/hello.mp3").empty());
    LeaveLesson();

    // These languages show the English lessons, so the English theme name still works. The sizes
    // add a 4:3 and a 20:9 window.
    for (const auto& [language, size] : {std::pair(SystemLanguage::German, QSize(1024, 768)),
                                         std::pair(SystemLanguage::Ukrainian, QSize(1600, 720))}) {
        Session::ChangeLanguage(language);
        Resize(size);
        Run(1);
        Screenshot("home-" + Session::LanguageName(language));
        OpenTheme(FirstTheme);
        EXPECT_TRUE(IsOffered(FirstLesson)) << "English stands in";
        Click("LessonsWindow/Close");
    }
}

TEST_F(Visiting, ACachedLessonPlaysOfflineAndANewOneSaysWhyNot)
{
    // The earlier run leaves the first lesson in the cache, and the school's lessons go down
    // before the second launch.
    InEarlierRun([this] {
        EnterSchool();
        StartLesson();
    });
    School().Faults().Down("lessons/");
    EnterSchool();
    StartLesson();
    EXPECT_THAT(heard, ElementsAre("hello"));
    LeaveLesson();

    OpenTheme("Five helps out");
    // This lesson was not played before, so nothing is cached for it. ClickText is used because
    // StartLesson would insist on a running lesson.
    ClickText("3. Adding with the five");
    ASSERT_TRUE(WaitFor("LessonsOffline"));
    Run(0.3);
    Screenshot("offline");
    EXPECT_FALSE(IsShown("LessonLoader"));
}

TEST_F(Visiting, OnlyANewVersionIsFetchedAgain)
{
    EnterSchool();
    for (int visit = 0; visit < 2; ++visit) {
        StartLesson();
        LeaveLesson();
    }
    // Two visits, one download: the second visit plays from the cache.
    EXPECT_EQ(School().Requests("hello.mp3").size(), 1U);

    School().Faults().Rewrite("LessonsData_update.json",
                              [](const auto&, Standin::Reply& reply) { reply.body.replace("1.0", "1.5"); });
    // Has the list of versions read again, now with 1.5 in it. The request count runs on from
    // before, so 2 means one more download.
    Session::InvokeChangeLanguage();
    StartLesson();
    EXPECT_EQ(School().Requests("hello.mp3").size(), 2U);
}

// The parameter is a script row and the error text it must cause.
class BrokenLesson : public LessonJourney, public testing::WithParamInterface<std::pair<const char*, const char*>>
{};

TEST_P(BrokenLesson, IsLoggedButNotShownToAPupil)
{
    const auto [row, error] = GetParam();
    // The bad row follows a good one and so gets key 2, the number named in both error texts.
    ServeScript({"audio;hello", row});
    EnterSchool();
    OpenTheme(FirstTheme);
    ClickText(FirstLesson);
    // The pupil is shown a general sentence; the exact error goes to the log, where the handler
    // set up by EnterSchool picks it up.
    ASSERT_TRUE(WaitForText(Said("LessonBrokenText")));
    EXPECT_TRUE(WasLogged(error));
    EXPECT_FALSE(Shows(error) || Lessons().inLesson || IsShown("LessonLoader"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, BrokenLesson,
                         testing::Values(std::pair("dance;x", "Неправильный title dance в ключе 2"),
                                         std::pair("audio;../lost", "Аудио ../lost в ключе 2 нет в папке")),
                         [](const auto& test) { return test.index == 0 ? "UnknownAction" : "MissingClip"; });

TEST_F(Visiting, ATeacherPlaysFoldersAndSeesTheirErrors)
{
    const QString folder = Platform::DataPath("Lessons");
    // Read before the folder is changed below, because afterwards LessonsFolder would point at the
    // empty new one.
    const QByteArray clip = *AtomicFile::Read(TeacherApp::LessonsFolder() + "/beads_en/audio/hello.mp3");
    TeacherApp::SetLessonsFolder(folder);
    // One folder for each case: good is complete apart from an unused clip that is no sound, mute
    // has its clip under the ending MP3, which does not count, and blank has a header without
    // steps.
    const std::pair<QString, QByteArray> files[]{
        {"LessonsData.csv", "header\nTheme;t;good;1;Good"},
        {"good/good.csv", "header\n1;audio;intro\n2;hands;1;0;abacus;seq;false;false;false;false;false;set2;1"},
        {"good/audio/intro.mp3", clip},
        {"good/audio/unused.mp3", "no sound at all"},
        {"mute/mute.csv", "header\n1;audio;step2"},
        {"mute/audio/intro.mp3", clip},
        {"mute/audio/step2.MP3", clip},
        {"blank/blank.csv", "header"},
    };
    for (const auto& [name, bytes] : files)
        AtomicFile::Write(folder + '/' + name, bytes);

    Start(Editions::Workbench());
    Click("LessonBenchButton");
    Run(1);
    AtomicFile::Write(folder + "/lost/audio/intro.mp3", clip); // added while the program runs
    const auto pick = [this](const QString& name) {
        Click("OpenLessons");
        Run(0.3);
        ClickText(name);
        Run(1);
    };
    // The folder was added after the start and is listed all the same, but it has a clip and no
    // script.
    pick("lost");
    EXPECT_TRUE(Shows("Нет такого файла"));
    pick("mute");
    EXPECT_EQ(TextOf("LessonError"), "Аудио step2 в ключе 1 нет в папке");
    Screenshot("teacher-error");
    pick("blank");
    EXPECT_FALSE(Lessons().inLesson);
    pick("good");
    // A good lesson clears the error that an earlier pick left on the screen.
    EXPECT_FALSE(IsShown("LessonError"));
    PlayToTheEnd();
    // A teacher's playing leaves no progress behind.
    EXPECT_FALSE(QFile::exists(Platform::DataPath("Saves/AllowedLessons.json")));
    // The test wrote just the csv table, so this file comes from the program.
    EXPECT_TRUE(AtomicFile::Read(folder + "/LessonsData_update.json")->contains("Good"));

    Click("LessonEnd/Yes");
    Click("AuthorTools");
    Run(0.3);
    Screenshot("author-tools");
    Fill("AbacusNumber", "42");
    Click("SetAbacus");
    Run(1);
    EXPECT_EQ(Lessons().abacus->currentNumber, 42);
    Click("WorkbenchToggle");
    Run(1);
}
