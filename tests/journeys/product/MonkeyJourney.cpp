#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/world/Collider.h"
#include "tests/support/DeviceJourney.h"

#include <QRandomGenerator>

namespace {

constexpr double PlayTime = 10 * 60;

struct MonkeyRun
{
    const char* name;
    Edition (*edition)();
    const Demo::Person* person;
};

/// Presses whatever can be pressed, while the server and the device come and go.
class Monkey : public DeviceJourney, public testing::WithParamInterface<MonkeyRun>
{
protected:
    void Act(Standin::Abacus& abacus)
    {
        constexpr std::array keys{Qt::Key_1, Qt::Key_7, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape};
        const int roll = chance.bounded(100);
        if (const SceneObject door = WayIn(); door && roll < 50)
            ClickAt(PlaceOf(door));
        else if (roll < 70)
            ClickSomething();
        else if (roll < 76)
            Drag(Anywhere(), Anywhere(), 3);
        else if (roll < 90)
            Key(keys[chance.bounded(int(keys.size()))]);
        else if (roll < 95)
            abacus.SetBeads(chance.bounded(2) * chance.bounded(100));
        else if (roll < 97)
            abacus.PressButton();
        else if (roll < 99)
            abacus.DropConnections();
        else
            School().Faults().Down({}, 2);
        Step(chance.bounded(1, 30));
    }

    /// `--gtest_random_seed=N` plays another game.
    QRandomGenerator chance{quint32(GTEST_FLAG_GET(random_seed)) + 1};

private:
    /// Left to chance, it would spend its time on the first screens. The form remembers the last sign-in.
    static SceneObject WayIn()
    {
        const char* choice = GetParam().person ? "UserTypePanel/Pupil" : "UserTypePanel/Guest";
        for (const char* door : {"GreetingsPanel/Start", choice, "AuthorizationPanel/SignIn"}) {
            if (Scenes::ActiveName() == "main" && IsShown(door))
                return Find(door);
        }
        return {};
    }

    QPointF Anywhere() { return {chance.bounded(Stage::Get().width()), chance.bounded(Stage::Get().height())}; }

    static void CollectButtons(QQuickItem* item, std::vector<QPointF>& places)
    {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (qobject_cast<Button*>(item))
            places.push_back(PlaceOf(item));
        for (QQuickItem* child : item->childItems())
            CollectButtons(child, places);
    }

    void ClickSomething()
    {
        std::vector<QPointF> places{Anywhere()};
        CollectButtons(&Stage::Get(), places);
        for (const Collider* collider : Collider::Enabled())
            places.push_back(PlaceOf(collider->Object()));
        std::erase_if(places, [](QPointF place) { return !Stage::Get().contains(place); });
        ClickAt(places[chance.bounded(int(places.size()))]);
    }
};

} // namespace

TEST_P(Monkey, BreaksNothingAndCanAlwaysSignOut)
{
    Standin::Abacus& abacus = AddAbacus();
    Launch(GetParam().edition());
    GetParam().person ? EnterAs(*GetParam().person) : EnterAsGuest();

    double inRooms = 0;
    while (Time::Real() < PlayTime && !HasFailure()) {
        const double before = Time::Real();
        Act(abacus);
        inRooms += Scenes::ActiveName() == "main" ? 0 : Time::Real() - before;
    }
    EXPECT_GT(inRooms, PlayTime / 4) << "It hardly got past the first screens";

    School().Faults().Clear();
    ASSERT_TRUE(RunUntil([] { return !IsShown("OfflinePanel") && !Scenes::IsLoading(); }));
    Session::I()->LogOut();
    EXPECT_TRUE(WaitFor("UserTypePanel"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Monkey,
                         testing::Values(MonkeyRun{"Guest", Editions::Student, nullptr},
                                         MonkeyRun{"Ar", Editions::Ar, &Demo::Advanced},
                                         MonkeyRun{"School", Editions::School, &Demo::Beginner}),
                         [](const auto& run) { return run.param.name; });
