#include "app/roles/IPanelSwitcher.h"
#include "student/shell/UIPrimeController.h"
#include "tests/journeys/product/Looks.h"
#include "tests/support/GameJourney.h"

namespace {

struct PupilEdition
{
    const char* name;
    Edition (*edition)();
};

/// Every screen that a pupil's edition shows, in every look. A clipped text fails its screenshot.
class PupilScreens : public GameJourney, public testing::WithParamInterface<PupilEdition>
{
protected:
    void Shoot(const QString& screen)
    {
        Run(0.3);
        ShootEveryLook(*this, QString("%1-%2").arg(GetParam().name, screen));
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
    if (IsShown("CancelHomework")) {
        Shoot("homework-card");
        Click("CancelHomework");
    }
    Shoot("room");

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

    Panels().GoKelintaStatPanel(true);
    Shoot("statistics");
    Panels().GoKelintaStatPanel(false);

    UIPrimeController::GoConfirmPanel(Action::SelfContained([] {}));
    Shoot("confirm");
    Click("ConfirmPanel/No");

    Panels().FeedbackToggle(true);
    Shoot("feedback");
    Panels().FeedbackToggle(false);
}

INSTANTIATE_TEST_SUITE_P(Editions, PupilScreens,
                         testing::Values(PupilEdition{"student", Editions::Student},
                                         PupilEdition{"school", Editions::School}, PupilEdition{"ar", Editions::Ar}),
                         [](const auto& info) { return info.param.name; });

} // namespace
