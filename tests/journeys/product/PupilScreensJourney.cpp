/*
 * Walks each pupil's edition from the greetings through sign-in, a game, statistics and device
 * setup to the offline panel, and hands each screen on the way to ShootEveryLook. The walk is one
 * long session: a screen is reached from where the last one left off, so each panel has to be
 * closed again before the next step. A second test measures the homework card against the logo at
 * several window sizes. A third test, on its own fixture, covers the card corner of the augmented
 * edition.
 */
#include "app/roles/IPanelSwitcher.h"
#include "engine/widgets/Picture.h"
#include "student/shell/UIPrimeController.h"
#include "tests/journeys/ar/ArVisit.h"
#include "tests/journeys/product/Looks.h"
#include "tests/support/GameJourney.h"

namespace {

// The name ends up both in the test's name and at the front of its screenshots' names, so it must
// be unique in the list below. The edition is a function, so it is built only when the test calls
// it.
struct PupilEdition
{
    const char* name;
    Edition (*edition)();
};

/// Every screen that a pupil's edition shows, in every look. A clipped text fails its screenshot.
class PupilScreens : public GameJourney, public testing::WithParamInterface<PupilEdition>
{
protected:
    // The pause lets a panel finish appearing before it is photographed. Pass settle for a screen
    // that a change of look disturbs, such as the statistics, which load again in another
    // language.
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        Run(0.3);
        ShootEveryLook(*this, QString("%1-%2").arg(GetParam().name, screen), settle);
    }

    static IPanelSwitcher& Panels() { return *Singleton<IPanelSwitcher>::I(); }
};

TEST_P(PupilScreens, FitEveryLook)
{
    Launch(GetParam().edition(), LookSizes.front());
    Shoot("greetings");
    OpenUserChoice();
    Shoot("user-type");
    OpenSignInForm();
    Shoot("sign-in");
    SubmitSignIn(Demo::Sister.email, Demo::Sister.password);
    ASSERT_TRUE(WaitFor("AuthorizationPanel/Profiles"));
    Shoot("profiles");
    ClickText(Demo::Sister.name);
    ArriveInRoom();
    // A pupil may arrive with homework or without it, and both ways must end in the bare room, so
    // the card is sent away before the room is shot.
    if (IsShown("CancelHomework")) {
        Shoot("homework-card");
        Click("CancelHomework");
    }
    Shoot("room");

    // An edition without this button skips the shot and does not fail.
    if (IsShown("SettingsButton")) {
        Click("SettingsButton");
        Shoot("settings");
        Click("SettingsPanel/Close");
    }

    OpenGame(GameType::PlusMinus);
    Shoot("game-setup");
    OpenTopics();
    Shoot("game-topics");
    Click("Confirm");
    Click("Confirm");
    AwaitMenu();
    Click("KelintaPanel/Achievements");
    Run(1);
    Shoot("achievements");
    Click("AchievementsPanel/Close");
    Run(1);

    // The right answer is 357 - 24 = 333. The test types it in two parts: Key3 below puts in the
    // first 3, so that the shot shows a half-written answer, and Answer(33) adds the rest.
    ServeSequence({357, -24});
    StartFlashGame();
    ASSERT_TRUE(WaitForText("+357"));
    Shoot("game-number");
    ASSERT_TRUE(WaitFor("Numpad"));
    Click("Numpad/Key3");
    Shoot("game-answer");
    Answer(33);
    Run(0.8);
    Shoot("game-right");
    AwaitMenu();

    // The results load again in another language, and open on the list of days.
    Panels().GoKelintaStatPanel(true);
    Shoot("statistics", [&] { Run(1); });
    const QString today = clock.Now().date().toString(Qt::ISODate);
    // Since the statistics fall back to the list of days, settle has to open today's entry again,
    // found by its date in ISO form, before the day can be shot.
    Shoot("statistics-day", [&] {
        Run(1);
        ClickText(today);
        Run(0.5);
    });
    Click("DailyStatPanel/Close");
    Panels().GoKelintaStatPanel(false);

    // A question is asked in the language of its moment.
    const auto ask = [&] {
        // A question left open by the previous look is dismissed first, so that the new one takes
        // its place. The first call finds none to dismiss.
        if (IsShown("ConfirmPanel"))
            Click("ConfirmPanel/No");
        UIPrimeController::GoConfirmPanel(Action::SelfContained([] {}));
        Step(2);
    };
    ask();
    Shoot("confirm", ask);
    Click("ConfirmPanel/No");

    Click("DeviceButton");
    ASSERT_TRUE(WaitFor("AbacusPicker"));
    Shoot("device-picker");
    Click("AbacusPicker/Add");
    ASSERT_TRUE(WaitFor("StartPage"));
    Shoot("setup-start");
    Click("SetupWizard/Close");
    Run(1);

    Panels().FeedbackToggle(true);
    Shoot("feedback");
    Panels().FeedbackToggle(false);

    // The school's server fails its checks while the line itself is up.
    School().Faults().ErrorBody("status", "Down for repairs");
    School().Faults().Down("api/");
    // The request matters only because it runs into the fault; its result is ignored by the empty
    // callback.
    Session::I()->RequestMultiplicationSequence({2}, 1, {});
    ASSERT_TRUE(WaitForText(Said("unstable_connection")));
    Run(25);
    Shoot("offline-diagnostics");
    School().Faults().Clear();
    // Nothing is pressed here: the panel has to go by itself once the faults are cleared.
    ASSERT_TRUE(RunUntil([] { return !IsShown("OfflinePanel"); }, 60));
}

// The camera keeps the framing of the size that the edition opened at, so this one opens wide and changes from there.
TEST_P(PupilScreens, TheHomeworkCardHangsBelowTheLogo)
{
    Launch(GetParam().edition(), {1280, 720});
    EnterForHomework(Demo::Sister);
    ASSERT_TRUE(IsShown("HomeworkCard"));
    for (const QSize& size : {QSize(1280, 720), LookSizes[0], LookSizes[1], LookSizes[2]}) {
        Resize(size);
        // The top of the card is its homework header where that is shown, and the cycles
        // otherwise. As y grows downwards, the logo's bottom must be the smaller number, and edges
        // that merely touch fail too.
        const QRectF header = AreaOf(Find(IsShown("HomeworkHeader") ? "HomeworkHeader" : "Cycles"));
        EXPECT_LT(AreaOf(Find("LogoImage")).bottom(), header.top()) << size.width() << 'x' << size.height();
        Screenshot(QString("%1-homework-card-opened-wide-%2").arg(GetParam().name).arg(size.width()));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, PupilScreens,
                         testing::Values(PupilEdition{"student", Editions::Student},
                                         PupilEdition{"school", Editions::School}, PupilEdition{"ar", Editions::Ar}),
                         [](const auto& info) { return info.param.name; });

/// The card corner and its jigsaw, which only the augmented edition has.
class CardCornerScreens : public ArVisit
{
protected:
    // The pupil's screens of the same edition are also named with "ar-", so a screen name used
    // here must not be used there as well.
    void Shoot(const QString& screen)
    {
        Run(0.3);
        ShootEveryLook(*this, "ar-" + screen);
    }
};

TEST_F(CardCornerScreens, FitEveryLook)
{
    Launch(Editions::Ar(), LookSizes.front());
    EnterCardCorner();
    Shoot("corner");
    Click("ShowCards");
    AwaitCamera();
    Shoot("cards");
    ClickText("Owl");
    // The preview opens before its picture is there, and a shot taken at once could show it empty.
    ASSERT_TRUE(RunUntil([] { return !Find<Picture>("CardPicture")->Image().isNull(); }));
    Shoot("card-preview");
    Click("CardPreview/Close");
    SwitchCameraOn();
    Shoot("no-camera");
    Click("CloseCamera");
}

} // namespace
