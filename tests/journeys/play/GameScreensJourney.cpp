/*
 * Walks one flash game from the settings to the right answer and takes a screenshot at each
 * screen. The walk is repeated for every Look, which supplies the window, the language and the
 * ending of the picture names. The language is set before a game opens, so all later pictures are
 * in it.
 */
#include "engine/platform/SystemLanguage.h"
#include "tests/support/GameJourney.h"

namespace {

struct Look
{
    // Also becomes the test's name, so it must be unique and purely alphanumeric.
    const char* name;
    QSize window;
    SystemLanguage language;
};

/// Walks through every screen of a flash game. A clipped text fails its screenshot.
class GameScreens : public GameJourney, public testing::WithParamInterface<Look>
{
protected:
    void Shoot(const QString& screen) { Screenshot(screen + '-' + GetParam().name); }
};

TEST_P(GameScreens, FitTheWindowAndTheLanguage)
{
    Launch(Editions::Student(), GetParam().window);
    EnterAs(Demo::Advanced);
    Click("SettingsButton");
    // The buttons are numbered by the language's enum value.
    Click(QString("Language%1").arg(int(GetParam().language)));
    Shoot("settings");
    Click("SettingsPanel/Close");

    OpenGame(GameType::PlusMinus);
    Shoot("setup");
    OpenTopics();
    Shoot("topics");
    Click("Confirm");
    Click("Confirm");
    AwaitMenu();

    ServeSequence({357, -24});
    StartFlashGame();
    ASSERT_TRUE(WaitForText("+357"));
    Shoot("number");
    ASSERT_TRUE(WaitFor("Numpad"));
    Click("Numpad/Key3");
    Click("Numpad/Key3");
    Shoot("answer");
    // Two threes are already typed, so this one completes 333, which is 357 - 24.
    Answer(3);
    Run(0.8);
    Shoot("right");
}

INSTANTIATE_TEST_SUITE_P(Looks, GameScreens,
                         testing::Values(Look{"1280", {1280, 720}, SystemLanguage::English},
                                         Look{"1024", {1024, 768}, SystemLanguage::German},
                                         Look{"1600", {1600, 720}, SystemLanguage::Ukrainian}),
                         [](const auto& info) { return info.param.name; });

} // namespace
