#include "tests/journeys/lessons/LessonJourney.h"
#include "tests/journeys/product/Looks.h"

namespace {

/// The school edition's lesson panels, in every look. A clipped text fails its screenshot.
class LessonScreens : public LessonJourney
{
protected:
    void Shoot(const QString& screen, const std::function<void()>& settle = {})
    {
        Run(0.3);
        ShootEveryLook(*this, "lesson-" + screen, settle);
    }
};

TEST_F(LessonScreens, FitEveryLook)
{
    EnterSchool(LookSizes.front());
    Run(1);
    Shoot("home");
    OpenTheme(FirstTheme);
    // The list is fetched again in each language.
    Shoot("list", [&] { Run(3); });
    StartLesson();
    Run(2);
    Shoot("playing");
    Click("MenuButton");
    Run(0.3);
    Shoot("menu");
    Click("LessonSettingsText");
    Run(0.3);
    Shoot("settings");
}

} // namespace
