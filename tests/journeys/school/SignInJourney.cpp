#include "app/AppSettings.h"
#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/Picture.h"
#include "foundation/log/LogHelper.h"
#include "net/rest/ApiHelper.h"
#include "student/shell/UIAuthorizationPanel.h"
#include "student/shell/UIPrimeController.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StudentJourney.h"

#include <QDirIterator>

using namespace std::chrono_literals;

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
    EXPECT_TRUE(Session::I()->IsGuest());
    EXPECT_EQ(Session::I()->UserName, "Guest");
    EXPECT_FALSE(Session::I()->myIP.isEmpty());
    // Has to be checked before the pupil signs in below. A guest enters without asking the server
    // to authenticate anyone.
    EXPECT_TRUE(School().Requests("auth").empty());
    SignOut();

    OpenSignInForm();
    Screenshot("sign-in");
    // The blanks and capitals must be gone from the request, which is compared with the plain
    // address.
    SubmitSignIn("  Mia@School.TEST ", Demo::Beginner.password);
    ArriveInRoom();
    EXPECT_EQ(School().Requests("auth/login").back().Field("email"), Demo::Beginner.email);
    EXPECT_EQ(Session::I()->UserName, Demo::Beginner.name);
    SignOut();

    OpenSignInForm();
    // This account holds two profiles, so the form leads to a choice instead of the room. The user
    // id checked at the end tells the brother from the sister.
    SubmitSignIn(Demo::Brother.email, Demo::Brother.password);
    ASSERT_TRUE(WaitFor("Profiles"));
    EXPECT_THAT(ShownTexts("Profiles"), testing::IsSupersetOf<QString>({Demo::Sister.name, Demo::Brother.name}));
    Screenshot("profiles");
    ClickText(Demo::Brother.name);
    ArriveInRoom();
    EXPECT_EQ(Session::I()->CurrentUserId, Demo::Brother.id);
}

TEST_F(SignIn, RefusalsSayWhy)
{
    OpenSignInForm();
    SubmitSignIn("mia.school.test", "x");
    EXPECT_TRUE(WaitForText(Said("WrongLoginFormat")));
    // An address without an @ is turned down by the form itself, before any request.
    EXPECT_TRUE(School().Requests("auth/login").empty());
    Run(3);

    SubmitSignIn(Demo::Beginner.email, "big-beads");
    EXPECT_TRUE(WaitForText(Said("WrongLoginPassword")));
    EXPECT_EQ(TextOf("Email"), Demo::Beginner.email);
    // A wrong password is removed from its field while the address stays, and nothing is stored
    // for the next launch.
    EXPECT_EQ(TextOf("Password"), "");
    EXPECT_EQ(Session::LoadLoginPassword(), std::nullopt);
    Screenshot("wrong-password");

    SubmitSignIn(Demo::Blocked.email, Demo::Blocked.password);
    EXPECT_TRUE(WaitForText(Said("UserBlockedString")));
    // An account whose profile is blocked stays at the form and is not offered a list.
    EXPECT_TRUE(IsShown("Form") && !IsShown("Profiles"));
    Screenshot("blocked");

    School().Stop();
    SubmitSignIn(Demo::Beginner.email, Demo::Beginner.password);
    EXPECT_TRUE(WaitForText(Said("no_connection")));
    // Unlike a wrong password, an outage leaves the typed one in place, so the same form can be
    // sent again.
    EXPECT_EQ(TextOf("Password"), Demo::Beginner.password);
    // Covers the whole test: none of these attempts got as far as choosing a profile.
    EXPECT_TRUE(School().Requests("profile-selection").empty());
}

TEST_F(SignIn, EachStatusHasItsAnswer)
{
    const std::pair<int, const char*> refusals[] = {
        {-1, "This profile has been deleted."}, {1, "This profile is blocked."}, {2, "Your profile is: on hold"},
        {4, "Your profile is: archived"},       {5, "hasn’t confirmed"},         {6, "as soon as you join a group"},
    };
    // The list cuts long names. Status 4 gives the last name "Wolkenstein 5x", whose x falls to
    // the dots, so the entry reads "Maximiliana Wolkenstein 5...". Adding one turns -1 into 0,
    // which keeps the number a single digit and the cut in the same place.
    const auto entry = [](int status) { return QString("Maximiliana Wolkenstein %1...").arg(status + 1); };
    School().Faults().Rewrite("auth/login", [&](const Standin::Request&, Standin::Reply& reply) {
        Json body = Json::parse(reply.body.toStdString());
        Json& profiles = body["payload"]["multiprofile"];
        // A copy, not a reference: push_back may move the array's elements, and the copies should
        // not take on the status set in the next line.
        const Json real = profiles[0];
        // This status is not among the refusals, and the profile still gets into the room at the
        // end.
        profiles[0]["status"] = 9;
        for (const auto& [status, text] : refusals) {
            profiles.push_back(real);
            profiles.back().update({{"first_name", "Maximiliana"},
                                    {"last_name", "Wolkenstein " + std::to_string(status + 1) + "x"},
                                    {"status", status}});
        }
        reply.body = QByteArray::fromStdString(body.dump());
    });
    OpenSignInForm();
    SubmitSignIn(Demo::Beginner.email, Demo::Beginner.password);
    ASSERT_TRUE(WaitFor("Profiles"));
    Screenshot("many-profiles");

    for (const auto& [status, text] : refusals) {
        ClickText(entry(status));
        EXPECT_TRUE(WaitForText(text, 0.2)) << status;
    }
    // A refused profile is not left chosen, so that a second press is answered too.
    ClickText(entry(refusals[0].first));
    EXPECT_TRUE(WaitForText(refusals[0].second, 0.2));
    ClickText(Demo::Beginner.name);
    ArriveInRoom();
}

TEST_F(SignIn, AReplyCountsOnceAndOnlyWhileTheFormIsOpen)
{
    OpenSignInForm();
    // The reply is held for four seconds. A second Return in that time must not send another
    // request, and Back closes the form before the reply comes.
    School().Faults().Slow("auth/login", 4s);
    SubmitSignIn(Demo::Beginner.email, Demo::Beginner.password);
    Click("Password");
    Key(Qt::Key_Return);
    Screenshot("signing-in");
    Click("AuthorizationPanel/Back");
    // Runs past the delayed reply, which must neither change the panel nor leave a transaction key
    // behind.
    Run(6);

    EXPECT_EQ(School().Requests("auth/login").size(), 1u);
    EXPECT_TRUE(IsShown("UserTypePanel"));
    EXPECT_EQ(ApiHelper::TransactionKey(), "");
}

TEST_F(SignIn, AFailedSelectionDoesNotBorrowThePreviousPupilsToken)
{
    // Another pupil signs in and out first, so that there is an earlier token which the failed
    // selection could wrongly pick up.
    EnterAs(Demo::Advanced);
    SignOut();
    School().Faults().ErrorBody("profile-selection", "Try later");
    OpenSignInForm();
    SubmitSignIn(Demo::Beginner.email, Demo::Beginner.password);

    ASSERT_TRUE(WaitFor("UserTypePanel"));
    EXPECT_FALSE(IsShown("LoadingPanel"));
    EXPECT_TRUE(Session::I()->IsGuest());
}

TEST_F(SignIn, TheOldServersUsersBecomeProfiles)
{
    OpenSignInForm();
    auto* panel = Find<UIAuthorizationPanel>("AuthorizationPanel");
    // The response goes straight to the panel, without a server. A single user whose token is
    // "old_app_version" is a message to show, not a profile.
    panel->OnOldAuthResponse(AuthResponse{{{.token = "old_app_version"}}});
    EXPECT_TRUE(Shows(Said("old_app_version")));

    panel->OnOldAuthResponse(AuthResponse{{{.token = "a", .name = "Ann"}, {.token = "b", .name = "Bo"}}});
    EXPECT_TRUE(Session::IsOldApi() && IsShown("Profiles") && Shows("Ann") && Shows("Bo"));

    Click("Profiles/Close");
    // The redirect below signs in to the new interface with what the fields hold, so they must be
    // filled before it.
    Fill("Email", Demo::Beginner.email);
    Fill("Password", Demo::Beginner.password);
    panel->OnOldAuthResponse(AuthResponse{{}, "Redirect to new api"});
    ArriveInRoom();
    EXPECT_TRUE(Session::IsNewApi);
}

TEST_F(SignIn, TheFormIsPrefilledAfterARestartAndNoSecretLiesInTheClear)
{
    InEarlierRun([this] { EnterAs(Demo::Beginner); });
    OpenSignInForm();
    EXPECT_EQ(TextOf("Email"), Demo::Beginner.email);
    EXPECT_EQ(TextOf("Password"), Demo::Beginner.password);
    EXPECT_EQ(Find<Field>("Password")->ContentType(), Field::Content::Password);
    Click("ShowPassword");
    EXPECT_EQ(Find<Field>("Password")->ContentType(), Field::Content::Standard);
    // Nothing is typed in this run, so arriving in the room shows that the stored address and
    // password are enough.
    Key(Qt::Key_Return);
    ArriveInRoom();

    const QByteArray password = Demo::Beginner.password;
    // Read while the session still holds its tokens. The Base64 form goes without trailing equals
    // signs, so it matches a copy with or without them.
    const QByteArrayList secrets{password, password.toBase64(QByteArray::OmitTrailingEquals),
                                 ApiHelper::refresh_token.toUtf8(),
                                 Session::I()->Token().section('.', 0, 0).toUtf8()}; // Every token begins so.
    const QString log = LogHelper::LogFile();
    // Quitting first means that files written on the way out are searched too.
    Quit();

    QStringList searched;
    for (QDirIterator files(Sandbox::Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (file.fileName().startsWith(Sandbox::Path("school")) || !file.open(QIODevice::ReadOnly))
            continue;
        searched.append(file.fileName());
        const QByteArray bytes = file.readAll();
        for (const QByteArray& secret : secrets)
            EXPECT_FALSE(bytes.contains(secret)) << secret.toStdString() << " in " << file.fileName().toStdString();
    }
    // Guards against a search that passes because it read nothing: the log at least must have been
    // opened.
    EXPECT_THAT(searched, testing::Contains(log));
}

TEST_F(SignIn, TheScreensFitEveryLanguageAndShape)
{
    QList<QUrl> opened;
    // Collects the addresses instead of handing them to a browser.
    Platform::Override().openUrl = [&](const QUrl& url) { opened.append(url); };
    Launch();
    Settings::Get().sites["Polish"] = "https://school.test/pl";
    Click("Schools");
    Click("SitePL");
    EXPECT_THAT(opened, testing::ElementsAre(QUrl("https://school.test/pl")));

    const QSize shapes[] = {{1280, 720}, {1024, 768}, {1600, 720}};
    UIPrimeController* panels = UIPrimeController::I();
    for (size_t i = 0; i < AppSettings::AppLangs.size(); ++i) {
        panels->ChangeLanguage(int(AppSettings::AppLangs[i]));
        const QString language = Session::LanguageName(Session::Language);
        // The three shapes take turns: languages 0, 3 and 6 get the first one, 1 and 4 the second.
        // Each language is therefore seen in one shape, not in all three.
        Resize(shapes[i % std::size(shapes)]);

        panels->GoGreetings();
        // The logo's folder is named after the language, so this fails if the picture did not
        // follow the change.
        EXPECT_EQ(Find<Picture>("LogoImage")->File(), "2D/" + language + "/logo.png");
        Screenshot("schools-" + language);
        Click("SchoolsWindow/StartButtonText");
        Screenshot("user-type-" + language);
        Click("Pupil");
        Screenshot("sign-in-" + language);
    }
}
