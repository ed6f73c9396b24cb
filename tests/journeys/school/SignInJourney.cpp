#include "app/session/Session.h"
#include "tests/support/StudentJourney.h"

using SignIn = StudentJourney;

TEST_F(SignIn, FirstLaunchGuestPupilAndProfileChoice)
{
    Launch();
    EXPECT_EQ(TextOf("GreetingsPanel/Version"), QCoreApplication::applicationVersion());
    Screenshot("start");
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    Screenshot("user-type");

    EnterAsGuest();
    Screenshot("room");
    EXPECT_TRUE(Session::I()->IsGuest());
    EXPECT_EQ(Session::I()->UserName, "Guest");
    EXPECT_FALSE(Session::I()->myIP.isEmpty());
    EXPECT_TRUE(School().Requests("auth").empty());
    SignOut();

    OpenSignInForm();
    Screenshot("sign-in");
    SubmitSignIn("  Mia@School.TEST ", Demo::Beginner.password);
    ArriveInRoom();
    EXPECT_EQ(School().Requests("auth/login").back().Field("email"), Demo::Beginner.email);
    EXPECT_EQ(Session::I()->UserName, Demo::Beginner.name);
    SignOut();

    OpenSignInForm();
    SubmitSignIn(Demo::Brother.email, Demo::Brother.password);
    ASSERT_TRUE(WaitFor("Profiles"));
    EXPECT_THAT(ShownTexts("Profiles"), testing::IsSupersetOf<QString>({Demo::Sister.name, Demo::Brother.name}));
    Screenshot("profiles");
    ClickText(Demo::Brother.name);
    ArriveInRoom();
    EXPECT_EQ(Session::I()->CurrentUserId, Demo::Brother.id);
}
