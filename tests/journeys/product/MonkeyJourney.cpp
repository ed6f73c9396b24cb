#include "app/AppSettings.h"
#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/Label.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "teacher/screens/QuorUIManager.h"
#include "tests/journeys/product/Looks.h"
#include "tests/support/TeacherJourney.h"

#include <QRandomGenerator>

namespace {

constexpr double PlayTime = 60 * 60;

struct MonkeyRun
{
    const char* name;
    Edition (*edition)();
    /// Nobody plays as a guest.
    const Demo::Person* person;
};

bool IsTeacher()
{
    return Edition::Current().switches.IS_TEACHER_APP;
}

/// Presses whatever can be pressed, while the server and the devices come and go.
class Monkey : public TeacherJourney, public testing::WithParamInterface<MonkeyRun>
{
protected:
    void Enter()
    {
        const Demo::Person* person = GetParam().person;
        if (GetParam().edition().switches.IS_TEACHER_APP) {
            EnterAsTeacher();
            AddClassDevices(2);
            return;
        }
        Launch(GetParam().edition());
        UseAbacus(AddAbacus());
        person ? EnterAs(*person) : EnterAsGuest();
    }

    void Act()
    {
        constexpr std::array keys{Qt::Key_1,      Qt::Key_7,   Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                                  Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Back,      Qt::Key_Space};
        Standin::Abacus& abacus = *abacuses[chance.bounded(int(abacuses.size()))];
        const int roll = chance.bounded(100);
        if (const SceneObject door = WayIn(); door && roll < 50)
            Touch(PlaceOf(door));
        else if (roll < 67)
            ClickSomething();
        else if (roll < 73)
            Touch(Anywhere(), true);
        else if (roll < 85)
            Key(keys[chance.bounded(int(keys.size()))], chance.bounded(8) ? Qt::NoModifier : Qt::ShiftModifier);
        else if (roll < 87)
            ResizeSomehow();
        else if (roll < 89)
            ChooseLanguage();
        else if (roll < 94)
            abacus.SetBeads(chance.bounded(2) * chance.bounded(100));
        else if (roll < 96)
            abacus.PressButton();
        else if (roll < 98)
            abacus.DropConnections();
        else
            BreakTheServer();
        Step(chance.bounded(1, 30));
        if (serverBack && Time::Real() >= *serverBack) {
            School().Start();
            serverBack.reset();
        }
    }

    /// To one of the sizes that every screen must fit, or to an odd one between them, from 4:3 to 20:9.
    void ResizeSomehow()
    {
        QSize size = LookSizes[chance.bounded(int(LookSizes.size()))];
        if (chance.bounded(2)) {
            const int height = chance.bounded(LookSizes[0].height(), LookSizes[1].height() + 1);
            const int narrowest = std::max(LookSizes[0].width(), height * 4 / 3);
            const int widest = std::min(LookSizes[2].width(), height * 20 / 9);
            size = {chance.bounded(narrowest, widest + 1), height};
        }
        lastPress = QString("resize to %1x%2 in %3").arg(size.width()).arg(size.height()).arg(Scenes::ActiveName());
        Resize(size);
        ExpectEverythingInReach();
    }

    /// By the settings' own buttons, opening the settings first where they are closed, and closing them again now and
    /// then.
    void ChooseLanguage()
    {
        if (ShownLanguages().isEmpty()) {
            for (const char* opener : {"SettingsButton", "SettingsTab"}) {
                if (IsShown(opener)) {
                    Touch(PlaceOf(Find(opener)));
                    Step(chance.bounded(1, 30));
                    break;
                }
            }
        }
        const QStringList buttons = ShownLanguages();
        if (buttons.isEmpty())
            return;
        Touch(PlaceOf(Find(buttons[chance.bounded(int(buttons.size()))])));
        Step(chance.bounded(1, 30));
        ExpectEverythingInReach();
        for (const char* closer : {"SettingsPanel/Close", "SettingsWind/Close"}) {
            if (chance.bounded(2) && IsShown(closer))
                Touch(PlaceOf(Find(closer)));
        }
    }

    static QStringList ShownLanguages()
    {
        QStringList buttons;
        for (const SystemLanguage language : AppSettings::AppLangs) {
            if (const QString button = QString("Language%1").arg(int(language)); IsShown(button))
                buttons.append(button);
        }
        return buttons;
    }

    /// Once the layout has followed, nothing that takes a press lies past the window's edge, unless it is on its way.
    void ExpectEverythingInReach()
    {
        Step(15);
        const QStringList outside = ControlsLeftOffScreen();
        EXPECT_TRUE(outside.isEmpty()) << "After a " << lastPress.toStdString() << ", "
                                       << outside.join(", ").toStdString() << " lie past the window's edge";
        const QStringList clipped = ClippedTexts();
        EXPECT_TRUE(clipped.isEmpty()) << "After a " << lastPress.toStdString() << ", "
                                       << clipped.join(", ").toStdString();
    }

    /// Clicks or drags, and keeps what was pressed, for when it breaks something.
    void Touch(QPointF place, bool drags = false)
    {
        const std::vector<SceneObject> hit = Input::UiAt(place);
        QStringList names;
        for (SceneObject step = hit.empty() ? SceneObject() : hit.front(); step; step = step.Parent())
            names.prepend(step.Name());
        names.removeAll(QString());
        lastPress = QString("%1 on %2 in %3").arg(drags ? "drag" : "click", names.join('/'), Scenes::ActiveName());
        if (drags) {
            Drag(place, Anywhere(), 3);
            return;
        }
        // Moving the pointer takes a frame, in which an exit button may come up under it (the offline panel's,
        // after its last try), so the press is decided once the pointer is there.
        MoveTo(place);
        if (LeavesTheApplication(place, IsShown("QuitDialog/EscAppText")))
            return;
        Press(place);
        Release(place);
    }

    /// Each outage lasts a few requests or up to a minute, so that the application meets them in every state.
    void BreakTheServer()
    {
        Standin::Faults& faults = School().Faults();
        const int times = chance.bounded(1, 4);
        switch (chance.bounded(7)) {
        case 0: faults.Silent({}, times); break;
        case 1: faults.Slow({}, std::chrono::milliseconds(chance.bounded(500, 8000)), times); break;
        case 2: faults.ErrorBody({}, "Database is busy", times); break;
        case 3: faults.OutdatedToken({}, times); break;
        case 4: School().ExpireTokens(); break;
        case 5:
            if (!serverBack)
                School().Stop();
            serverBack = Time::Real() + chance.bounded(60);
            break;
        default: faults.Down({}, times); break;
        }
    }

    /// Time spent past the first screens.
    static bool IsInside()
    {
        if (IsTeacher())
            return !IsShown("StartWind") && !IsShown("AuthPage");
        return Scenes::ActiveName() != "main";
    }

    /// Once the server is back, nothing holds the user in.
    void SignOut()
    {
        School().Faults().Clear();
        if (std::exchange(serverBack, std::nullopt))
            School().Start();
        ASSERT_TRUE(RunUntil([] { return !IsShown("OfflinePanel") && !Scenes::IsLoading(); }, 120));
        if (IsTeacher()) {
            Quillon::QuorUIManager::I()->Logout();
            EXPECT_TRUE(WaitFor("AuthPage"));
            EXPECT_TRUE(RunUntil([] { return Session::I()->IsGuest(); }));
            return;
        }
        Session::I()->LogOut();
        EXPECT_TRUE(WaitFor("UserTypePanel"));
    }

    QString lastPress;
    /// When the stopped server starts again.
    std::optional<double> serverBack;
    /// `--gtest_random_seed=N` plays another game.
    QRandomGenerator chance{quint32(GTEST_FLAG_GET(random_seed)) + 1};

private:
    /// Left to chance, it would spend its time on the first screens. The forms remember the last sign-in.
    SceneObject WayIn()
    {
        if (IsTeacher()) {
            FillIn("AuthPage", Demo::Teacher);
            for (const char* door : {"StartWind/Start", "AuthPage/SignIn"}) {
                if (IsShown(door))
                    return Find(door);
            }
            return {};
        }
        if (Scenes::ActiveName() != "main")
            return {};
        const Demo::Person* person = GetParam().person;
        if (person && IsShown("AuthorizationPanel/Profiles")) {
            for (Label* label : Find("AuthorizationPanel/Profiles").GetComponentsInChildren<Label>()) {
                if (label->Text() == person->name)
                    return label;
            }
        }
        if (person)
            FillIn("AuthorizationPanel", *person);
        const char* choice = person ? "UserTypePanel/Pupil" : "UserTypePanel/Guest";
        for (const char* door : {"GreetingsPanel/Start", choice, "AuthorizationPanel/SignIn"}) {
            if (IsShown(door))
                return Find(door);
        }
        return {};
    }

    /// Keys meant for a game may have gone into the form, or another's sign-in may be remembered.
    static void FillIn(const QString& form, const Demo::Person& person)
    {
        if (!IsShown(form + "/Email"))
            return;
        Find<Field>(form + "/Email")->SetText(person.email);
        Find<Field>(form + "/Password")->SetText(person.password);
    }

    /// A user might well close the application, but then the hour would be over.
    static bool LeavesTheApplication(QPointF place, bool asksToQuit)
    {
        const std::vector<SceneObject> hit = Input::UiAt(place);
        for (SceneObject step = hit.empty() ? SceneObject() : hit.front(); step; step = step.Parent()) {
            if (qobject_cast<Button*>(step.Get()))
                return step.Find("ExitButtonText") || (asksToQuit && step.Name() == "Yes");
        }
        return false;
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
        // PlaceOf would search each collider's object for its collider again.
        for (const Collider* collider : Collider::Enabled()) {
            const auto seen = Camera::Showing(collider->Object()).WorldToScreenPoint(collider->WorldCenter());
            places.push_back(seen.value_or(QPointF(-1, -1)));
        }
        std::erase_if(places, [](QPointF place) { return !Stage::Get().contains(place); });
        const QPointF place = places[chance.bounded(int(places.size()))];
        if (!LeavesTheApplication(place, IsShown("QuitDialog/EscAppText")))
            Touch(place);
    }
};

} // namespace

TEST_P(Monkey, BreaksNothingAndCanAlwaysSignOut)
{
    Enter();
    double inside = 0;
    while (Time::Real() < PlayTime && !HasFailure()) {
        const double before = Time::Real();
        Act();
        ASSERT_FALSE(Application::IsQuitting()) << "It left the application by a " << lastPress.toStdString();
        inside += IsInside() ? Time::Real() - before : 0;
    }
    EXPECT_GT(inside, PlayTime / 4) << "It hardly got past the first screens";
    SignOut();
}

INSTANTIATE_TEST_SUITE_P(Editions, Monkey,
                         testing::Values(MonkeyRun{"Guest", Editions::Student, nullptr},
                                         MonkeyRun{"Family", Editions::Student, &Demo::Brother},
                                         MonkeyRun{"Ar", Editions::Ar, &Demo::Advanced},
                                         MonkeyRun{"ArSister", Editions::Ar, &Demo::Sister},
                                         MonkeyRun{"School", Editions::School, &Demo::Beginner},
                                         MonkeyRun{"SchoolAdvanced", Editions::School, &Demo::Advanced},
                                         MonkeyRun{"Teacher", Editions::Teacher, &Demo::Teacher}),
                         [](const auto& run) { return run.param.name; });
