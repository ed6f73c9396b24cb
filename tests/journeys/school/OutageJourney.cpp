#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/widgets/FillBar.h"
#include "net/events/ServerCommand.h"
#include "net/socket/OneShot.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StudentJourney.h"

class Outage : public StudentJourney
{
protected:
    // Clearing the log after two quiet seconds means that later counts of requests start from
    // zero, without those of the sign-in.
    void SignInAndSettle()
    {
        EnterAs(Demo::Beginner);
        Run(2);
        School().ForgetRequests();
    }

    /// Any request of the signed-in pupil would do.
    void AskForLimits()
    {
        // Adds 1 when limits came and 0 when the request ended without them.
        Session::I()->RequestSchoolSettings({_lifetime, [this](const std::optional<SchoolSettingsResponse>& limits) {
                                                 answers += limits.has_value();
                                             }});
    }

    void AskTwice()
    {
        AskForLimits();
        AskForLimits();
    }

    /// A request of the socket's own, which keeps its claim on the panel until it has an answer.
    void LookUpTheServer()
    {
        // Adds 2, whatever the status says, so that this lookup and AskTwice reach the same total
        // and can share one check.
        Api::OneShot::SendRequestTypeWS<ServerStatusCommand>(
            School().SocketUrl(), R"({"cmd":"status","mac":"AA"})",
            {_lifetime, [this](const std::optional<ServerStatusCommand>& /*status*/) { answers += 2; }});
    }

    /// The school goes away while a request waits, and the panel has been up for so long.
    void GoOfflineFor(double seconds)
    {
        SignInAndSettle();
        School().Stop();
        AskForLimits();
        // A failure here leaves the helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        // The time passed in starts when the panel appears.
        ASSERT_TRUE(WaitFor("OfflinePanel"));
        Run(seconds);
    }

    /// As when other news, a sequence or another answer, takes the panel away while the request still waits.
    void HidePanelMeanwhile()
    {
        Singleton<IPanelSwitcher>::I()->GoOfflinePanel(false);
        Run(1);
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

    // Five seconds lead to the middle of the first wait, where the bar is half full. Steps of ten
    // seconds then reach the middle of each later wait, at 15, 25 and 35 seconds.
    Run(5);
    for (int tries = 1; tries <= 4; ++tries) {
        EXPECT_NEAR(Find<FillBar>("Countdown")->FillAmount(), 0.5, 0.04) << tries;
        // Exit is held back until the fourth wait.
        EXPECT_EQ(IsShown("OfflinePanel/Exit"), tries == 4);
        EXPECT_FALSE(IsShown("Note")) << "The outage is announced once";
        if (tries < 4)
            Run(10);
    }
    Screenshot("offline");

    // The school is back at about 35 seconds, but the next try is due at 40. At 39 nothing has
    // been answered, and at 41 the request is through.
    School().Start();
    Run(4);
    EXPECT_EQ(answers, 0);
    Run(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(IsShown("OfflinePanel"));
    EXPECT_TRUE(Shows(Said("connection_stable")));
}

/// However many requests waited, the end of an outage is told once, when the last of them is through.
TEST_F(Outage, TheReturnIsAnnouncedOnceAfterEveryWaitingRequest)
{
    struct Way
    {
        const char* name;
        std::function<void()> ask;
    };
    const Way ways[] = {{"two requests", [this] { AskTwice(); }}, {"a socket lookup", [this] { LookUpTheServer(); }}};
    SignInAndSettle();
    // Both ways run in one session, so each round has to end online and with its note gone before
    // the next begins.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        answers = 0;
        School().Stop();
        way.ask();
        ASSERT_TRUE(WaitFor("OfflinePanel"));
        Run(5);

        School().Start();
        EXPECT_TRUE(RunUntil([] { return Shows(Said("connection_stable")); }, 12));
        EXPECT_FALSE(IsShown("OfflinePanel"));
        EXPECT_EQ(answers, 2);
        // Once the first note has faded, two further seconds must stay quiet, or the return was
        // announced again.
        EXPECT_TRUE(RunUntil([] { return !IsShown("Note"); }, 5));
        Run(2);
        EXPECT_FALSE(IsShown("Note")) << "told twice";
    }
}

TEST_F(Outage, APanelThatOtherNewsTookAwayStillHearsOfTheReturn)
{
    ASSERT_NO_FATAL_FAILURE(GoOfflineFor(5));
    HidePanelMeanwhile();
    EXPECT_FALSE(IsShown("Note")) << "the connection has not come back";

    // Back before the next try, which the hidden panel does not see.
    School().Start();
    // The panel was hidden at 5 seconds and one more has passed, so the try due at 10 falls within
    // these six.
    EXPECT_TRUE(RunUntil([this] { return answers == 1; }, 6));
    EXPECT_FALSE(IsShown("OfflinePanel"));
    EXPECT_TRUE(Shows(Said("connection_stable")));
    Screenshot("back-online");
}

namespace {

// One case of a waiting request that is dropped at sign-out. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct Unanswered
{
    const char* name;
    bool otherNews;
    bool answeredMeanwhile;
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// Unanswered. The suite's naming function uses its output.
void PrintTo(const Unanswered& row, std::ostream* out)
{
    *out << row.name;
}

const Unanswered UnansweredRows[] = {
    {"PanelStillShown", false, false},
    {"PanelTakenAwayByOtherNews", true, false},
    {"AnotherRequestAnswered", false, true},
};

} // namespace

class DroppedWithTheUser : public Outage, public testing::WithParamInterface<Unanswered>
{};

/// A request that is dropped when the user changes ends without an answer: the panel goes with it, but the return is
/// told only when a server has answered since the last failed try.
TEST_P(DroppedWithTheUser, TellsOfAReturnOnlyAfterAnAnswer)
{
    const Unanswered& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(GoOfflineFor(5));
    if (row.otherNews)
        HidePanelMeanwhile();
    // The first request waits for its try at 10 seconds. The second is sent at 5 and answered
    // within 3, so the 1 counted here is the second's and the first is still waiting when the user
    // logs out.
    if (row.answeredMeanwhile) {
        School().Start();
        AskForLimits();
        ASSERT_TRUE(RunUntil([this] { return answers == 1; }, 3));
    }

    Session::I()->LogOut();
    // When no note is expected this waits the full 8 seconds, which takes it past the time of the
    // next try. A request that survived the sign-out would show up in answers below.
    EXPECT_EQ(WaitForText(Said("connection_stable"), 8), row.answeredMeanwhile);
    EXPECT_FALSE(IsShown("OfflinePanel"));
    EXPECT_EQ(answers, row.answeredMeanwhile ? 1 : 0) << "the waiting request was delivered after all";
}

INSTANTIATE_TEST_SUITE_P(Table, DroppedWithTheUser, testing::ValuesIn(UnansweredRows),
                         testing::PrintToStringParamName());

TEST_F(Outage, APanelReopenedAfterTheFourthTryStillOffersTheExit)
{
    // Puts the outage in its fourth wait, where Exit is already offered. Hiding the panel takes
    // another second, and the run of 5 then passes the try due at 40.
    ASSERT_NO_FATAL_FAILURE(GoOfflineFor(35));
    ASSERT_TRUE(IsShown("OfflinePanel/Exit"));
    HidePanelMeanwhile();
    EXPECT_FALSE(IsShown("OfflinePanel"));

    Run(5);
    EXPECT_TRUE(IsShown("OfflinePanel")) << "the fifth try failed";
    EXPECT_TRUE(IsShown("OfflinePanel/Exit"));
}

TEST_F(Outage, ALaunchWithoutAServerNeverClaimsAConnectionAndCanBeLeft)
{
    // Stopped before the launch, so there was never a connection that could return. The 25 seconds
    // cover several tries.
    School().Stop();
    Launch();
    EXPECT_FALSE(WaitForText(Said("connection_stable"), 25));
    Click("OfflinePanel/Exit");
    EXPECT_TRUE(Application::IsQuitting());
}

/// Whether the school refuses or answers without numbers, the sequence is asked for again behind one panel.
TEST_F(Outage, AMissingSequenceIsExplainedUntilOneArrives)
{
    struct Way
    {
        const char* name;
        Standin::Reply reply;
    };
    const Way ways[] = {{"an error body", Standin::Reply::Error(400, "No exercise")},
                        {"a reply without numbers", Standin::Reply::Bare(Json::object())}};
    SignInAndSettle();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        answers = 0;
        School().ForgetRequests();
        // Stays in force until Clear, so the repeated tries keep meeting the same reply.
        School().Faults().Canned("api/getDedSeq", way.reply);
        // Lives for one round, so a request left over from the first way cannot raise the count in
        // the second.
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
}

TEST_F(Outage, TwoRequestsShareOneResume)
{
    SignInAndSettle();
    // Kept to show afterwards that the resume really brought a different token.
    const QString outdated = Session::I()->Token();
    // Both requests run into the expired token, yet a single auth/resume serves them, both are
    // then delivered, and the pupil stays in the room.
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
    // The 1 limits the error to one reply, so the sign-in at the end meets a working school.
    School().Faults().ErrorBody({}, "Token has been changed", 1);
    AskForLimits();
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    // The sign-out has already changed the panel underneath, and the reason must still lie over it
    // with a single button.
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
    // An empty log means that the connection broke off during the TLS handshake, before the
    // address or password was sent.
    EXPECT_TRUE(impostor.Requests().empty());
    EXPECT_TRUE(Session::I()->IsGuest());
}
