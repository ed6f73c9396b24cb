/*
 * Takes a student edition from its start screen into the room by filling and clicking its own
 * widgets. Guests and pupils share one path: the user choice, which launches the default edition
 * when no session exists yet, and at the end the wait for the room. Signing in puts the form and,
 * if one is offered, a choice of profiles between the two.
 */
#include "tests/support/StudentJourney.h"

#include "app/camera/SceneCamera.h"
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"

void StudentJourney::Launch(const Edition& edition, QSize windowSize)
{
    Start(edition, windowSize);
    ASSERT_TRUE(WaitFor("GreetingsPanel"));
}

void StudentJourney::EnterAsGuest()
{
    OpenUserChoice();
    Click("UserTypePanel/Guest");
    ArriveInRoom();
}

void StudentJourney::EnterAs(const Demo::Person& person)
{
    EnterForHomework(person);
    if (IsShown("CancelHomework"))
        Click("CancelHomework");
}

void StudentJourney::EnterForHomework(const Demo::Person& person)
{
    OpenSignInForm();
    SubmitSignIn(person.email, person.password);
    // The check for profiles below looks only once, so the form has to be gone before it runs.
    RunUntil([] { return !IsShown("AuthorizationPanel/Form"); });
    if (IsShown("AuthorizationPanel/Profiles"))
        ClickText(person.name);
    ArriveInRoom();
}

void StudentJourney::SignOut()
{
    Click("GameTypePanel/Quit");
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading() && IsShown("UserTypePanel"); }));
}

void StudentJourney::OpenUserChoice()
{
    if (!Session::I())
        Launch();
    if (IsShown("GreetingsPanel"))
        Click("GreetingsPanel/Start");
}

void StudentJourney::OpenSignInForm()
{
    OpenUserChoice();
    if (!IsShown("AuthorizationPanel"))
        Click("UserTypePanel/Pupil");
}

void StudentJourney::SubmitSignIn(const QString& email, const QString& password)
{
    Fill("AuthorizationPanel/Email", email);
    Fill("AuthorizationPanel/Password", password);
    Click("AuthorizationPanel/SignIn");
}

void StudentJourney::ArriveInRoom()
{
    ASSERT_TRUE(RunUntil(IsInRoom)) << "The screen says: " << ShownTexts().join(" | ").toStdString();
    Step(2);
    const SceneObject camera = SceneCamera::Instance;
    // Two steps without a change count as rest. Each pass stores the present position in `before`
    // and compares it with the one from two steps earlier.
    for (QVector3D before; std::exchange(before, camera.Position()) != camera.Position();)
        Step(2);
}

bool StudentJourney::IsInRoom()
{
    return Scenes::ActiveName() == u"Kelinta" && !Scenes::IsLoading() && !IsShown("LoadingPanel");
}
