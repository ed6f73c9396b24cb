#include "app/session/Session.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/widgets/FillBar.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StudentJourney.h"

class Outage : public StudentJourney
{
protected:
    void SignInAndSettle()
    {
        EnterAs(Demo::Beginner);
        Run(2);
        School().ForgetRequests();
    }

    /// Any request of the signed-in pupil would do.
    void AskForLimits()
    {
        Session::I()->RequestSchoolSettings({_lifetime, [this](const std::optional<SchoolSettingsResponse>& limits) {
                                                 answers += limits.has_value();
                                             }});
    }

    int answers = 0;

private:
    Lifetime _lifetime;
};

TEST_F(Outage, TheOverlayCountsDownUntilTheServerReturns)
{
    SignInAndSettle();
    School().Stop();
    AskForLimits();
    ASSERT_TRUE(WaitFor("OfflinePanel"));
    EXPECT_TRUE(Shows(Said("no_connection")));

    Run(5);
    for (int tries = 1; tries <= 4; ++tries) {
        EXPECT_NEAR(Find<FillBar>("Countdown")->FillAmount(), 0.5, 0.04) << tries;
        EXPECT_EQ(IsShown("OfflinePanel/Exit"), tries == 4);
        EXPECT_FALSE(IsShown("Note")) << "The outage is announced once";
        if (tries < 4)
            Run(10);
    }
    Screenshot("offline");

    School().Start();
    Run(4);
    EXPECT_EQ(answers, 0);
    Run(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(IsShown("OfflinePanel"));
    EXPECT_TRUE(Shows(Said("connection_stable")));
}

TEST_F(Outage, ALaunchWithoutAServerNeverClaimsAConnectionAndCanBeLeft)
{
    School().Stop();
    Launch();
    EXPECT_FALSE(WaitForText(Said("connection_stable"), 25));
    Click("OfflinePanel/Exit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Outage, AMissingSequenceIsExplainedUntilOneArrives)
{
    SignInAndSettle();
    School().Faults().ErrorBody("api/getDedSeq", "No exercise");
    const Lifetime waiting;
    Session::I()->RequestKelintaSequence({.themeIds = {0}, .length = 2}, {waiting, [this] { ++answers; }});
    ASSERT_TRUE(WaitFor("OfflinePanel/Exit"));
    EXPECT_TRUE(Shows(Said("error_request")));

    Run(1);
    EXPECT_EQ(School().Requests("status").size(), 1u) << "The checks are not restarted by each try";
    EXPECT_TRUE(Shows(Said("error_request"))) << "The server passes its check, and the reason stays";
    Screenshot("no-sequence");

    School().Faults().Clear();
    EXPECT_TRUE(RunUntil([this] { return answers == 1; }, 2));
    EXPECT_FALSE(IsShown("OfflinePanel"));
}

TEST_F(Outage, TwoRequestsShareOneResume)
{
    SignInAndSettle();
    const QString outdated = Session::I()->Token();
    School().ExpireTokens();
    AskForLimits();
    AskForLimits();

    EXPECT_TRUE(RunUntil([this] { return answers == 2; }, 2));
    EXPECT_EQ(School().Requests("auth/resume").size(), 1u);
    EXPECT_NE(Session::I()->Token(), outdated);
    EXPECT_TRUE(IsInRoom());
}

TEST_F(Outage, TheServersReasonOutlastsTheSignOutItForces)
{
    SignInAndSettle();
    School().Faults().ErrorBody({}, "Token has been changed", 1);
    AskForLimits();
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    EXPECT_EQ(ShownTexts("ConfirmPanel"), QStringList({Said("TokenChanged"), Said("OkText")}));
    Screenshot("signed-out");

    Click("ConfirmPanel/Yes");
    EnterAs(Demo::Beginner);
}

TEST_F(Outage, AServerWithAnUntrustedCertificateGetsNoPassword)
{
    OpenSignInForm();
    const Standin::School impostor(Sandbox::Path("impostor"), clock);
    Settings::Get().serverUrl = impostor.Url();
    SubmitSignIn(Demo::Beginner.email, Demo::Beginner.password);

    EXPECT_TRUE(WaitForText(Said("no_connection")));
    EXPECT_TRUE(impostor.Requests().empty());
    EXPECT_TRUE(Session::I()->IsGuest());
}
