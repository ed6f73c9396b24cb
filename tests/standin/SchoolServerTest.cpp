#include "tests/standin/SchoolFixture.h"

#include <QMessageAuthenticationCode>
#include <QNetworkReply>

namespace Standin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class SchoolServer : public SchoolFixture
{
protected:
    Answer Login(const QString& email, const QByteArray& password)
    {
        // The field carries the password's Base64 form, so callers pass the plain password.
        return Post("panel/auth/login", {{"email", email}, {"passwordHash", password.toBase64()}});
    }

    // Signing in takes two posts: the key from the login reply has to come along with the chosen
    // profile's id. Each call logs in afresh, so no earlier login is needed.
    Answer Select(const Demo::Person& account, int id)
    {
        const QString key = TextOf(Login(account.email, account.password).Payload()["transactionKey"]);
        return Post("panel/auth/profile-selection", {{"id", QString::number(id)}, {"transactionKey", key}});
    }
};

TEST_F(SchoolServer, EveryDemoPersonSignsInButTheBlockedOne)
{
    using namespace Demo;
    for (const Person& person : {Beginner, Advanced, Sister, Brother, Graduate, Teacher}) {
        Json payload = Select(person, person.id).Payload();
        EXPECT_EQ(TextOf(payload["results"]["first_name"]) + ' ' + TextOf(payload["results"]["last_name"]),
                  person.name);
        // Replaces the token of the person before, so the awards are asked for as the one just
        // selected.
        authorization = "Basic " + TextOf(payload["token"]).toUtf8();
        EXPECT_EQ(Get("panel/awards").status, 200) << person.name;
    }
    // One login can offer several profiles. This one lists two, and the selection picks one of
    // them by its id.
    EXPECT_EQ(Login(Sister.email, Sister.password).Payload()["multiprofile"].size(), 2U);
    // A blocked person still gets through the login, which only reports the status. The refusal
    // comes at the selection, with a 403.
    EXPECT_EQ(Login(Blocked.email, Blocked.password).Payload()["multiprofile"][0]["status"], 1);
    EXPECT_EQ(Select(Blocked, Blocked.id).status, 403);
    // The key belongs to the account that logged in, so a profile of another account is not found
    // with it.
    EXPECT_EQ(Select(Beginner, Advanced.id).Error(), "Not find user");
    EXPECT_EQ(Login(Beginner.email, "guess").Error(), "Wrong password");
    EXPECT_EQ(Login("nobody@school.test", "guess").Error(), "Wrong email");
}

TEST_F(SchoolServer, TokensAreSignedExpireAndResume)
{
    Json keys = Select(Demo::Beginner, Demo::Beginner.id).Payload();
    const QByteArrayList parts = TextOf(keys["token"]).toUtf8().split('.');
    const QByteArray secret = TextOf(school.Data().Row("SELECT secret FROM signing")["secret"]).toUtf8();
    // The signature is the HMAC-SHA256 of the first two parts as they are sent, still encoded and
    // joined by a dot. Decoding them first would give another digest.
    EXPECT_EQ(QByteArray::fromBase64(parts.at(2), QByteArray::Base64UrlEncoding),
              QMessageAuthenticationCode::hash(parts[0] + '.' + parts[1], secret, QCryptographicHash::Sha256));

    const auto errorWith = [&](const QByteArray& token) {
        authorization = "Basic " + token;
        return Get("panel/awards").Error();
    };
    // Puts claims the school did issue for the teacher between the pupil's header and signature.
    // The signature covers the claims, so the mixture has to be refused.
    const QByteArray otherClaims = school.TokenFor(Demo::Teacher).toUtf8().split('.').at(1);
    EXPECT_EQ(errorWith(parts[0] + '.' + otherClaims + '.' + parts[2]), "Not find user");
    // A refresh token is good for resuming only, and does not pass as an access token.
    EXPECT_EQ(errorWith(TextOf(keys["refresh_token"]).toUtf8()), "Not find user");

    // This outdates the access token but not the refresh token, which still buys a new one below.
    // An empty error means that the request went through.
    school.ExpireTokens();
    EXPECT_EQ(errorWith(parts.join('.')), "Token is outdated");
    const Form resume{{"refresh_token", TextOf(keys["refresh_token"])}};
    const QByteArray renewed = TextOf(Post("panel/auth/resume", resume).Payload()["token"]).toUtf8();
    EXPECT_EQ(errorWith(renewed), "");

    // After 31 days the refresh token has run out as well, so resuming fails too, with an error
    // other than the one for a missing field.
    clock.Advance(31 * 24h);
    EXPECT_EQ(errorWith(renewed), "Token is outdated");
    EXPECT_EQ(Post("panel/auth/resume", resume).Error(), "Token recovery is not subject to");
    EXPECT_EQ(Post("panel/auth/resume").Error(), "refresh_token is required");
}

TEST_F(SchoolServer, SequencesNeedNoTokenAndRefuseOnlyNonsense)
{
    const Form good{{"topic", R"({"data":[]})"},
                    {"digits", "2"},
                    {"count", "7"},
                    {"type", "2"},
                    {"optype", "no"},
                    {"opnum", ""},
                    {"random", "0"}};
    const Json sequence = Post("api/getFlashSeq", good).Parsed()["sequence"];
    ASSERT_EQ(sequence.size(), 7U);
    // The pattern has to match the whole text, so the last item must be a negative number of
    // exactly two digits: "-47" passes, "-7" and "-123" do not.
    EXPECT_THAT(sequence.back().get<std::string>(), testing::MatchesRegex("-[1-9][0-9]"));

    for (const auto& bad : Form{{"topic", "[1]"},
                                {"topic", R"({"data":["x"]})"},
                                {"digits", "9"},
                                {"count", "0"},
                                {"type", "0"},
                                {"optype", "mirror"}}) {
        Form form = good;
        // The form now holds this name twice, first with the good value. The error shows that the
        // school looks at the appended one and names the field at fault.
        form.push_back(bad);
        EXPECT_EQ(Post("api/getFlashSeq", form).Error(), "Invalid field: " + bad.first.toStdString());
    }

    Json product = Post("api/getMultSeq", {{"factors", R"({"data":[7]})"}, {"digits", "3"}, {"count", "4"}}).Parsed();
    EXPECT_EQ(product["factor"], 7);
    // This is the length of the JSON text: a number such as 412 takes three characters, 12 only
    // two.
    EXPECT_EQ(product["abacus"].dump().size(), 3U);
}

TEST_F(SchoolServer, FilesStayInsideTheirFolder)
{
    EXPECT_THAT(Get("index.html").body.toStdString(), HasSubstr("Stand-in school"));
    // An encoded slash must not help a path out of the folder: "..%2Fseed.json" decodes to
    // "../seed.json", and the second path goes down one level and up two.
    for (const char* path : {"..%2Fseed.json", "x%2F..%2F..%2Fseed.json", "seed.json", "/etc/passwd"})
        EXPECT_EQ(Get(path).status, 404) << path;
    EXPECT_EQ(TextOf(Post("api/getDedAsset").Payload()["url"]), school.Url("bundles/Dad.glb"));
    EXPECT_EQ(Get("internet/ip").body.trimmed(), "127.0.0.1");
}

TEST_F(SchoolServer, FaultsHoldDelayAndReplaceAnswers)
{
    // The 1 limits the fault to one request. The school counts it as held until the client gives
    // up, and aborting must bring the count back to zero.
    school.Faults().Silent("status", 1);
    QNetworkReply* ignored = Begin("GET", "status");
    ASSERT_TRUE(WaitFor([&] { return school.HeldRequests() == 1; }));
    ignored->abort();
    ASSERT_TRUE(WaitFor([&] { return school.HeldRequests() == 0; }));

    school.Faults().Slow("status", 3s, 1);
    QNetworkReply* slow = Begin("GET", "status");
    ASSERT_TRUE(WaitFor([&] { return school.HeldRequests() == 1; }));
    // One millisecond short of the three seconds the request is still held. The next millisecond
    // and a poll let the answer go.
    clock.Advance(2999ms);
    EXPECT_EQ(school.HeldRequests(), 1);
    clock.Advance(1ms);
    school.Poll();
    EXPECT_EQ(Finish(slow).body, "OK");

    school.Faults().ErrorBody("status", "Out of chalk", 1);
    // The error body is used up by the first request, but the rewrite has no count and stays. The
    // second request therefore gets "OK" less its last character.
    school.Faults().Rewrite("status", [](const Request&, Reply& reply) { reply.body.chop(1); });
    EXPECT_EQ(Get("status").Error(), "Out of chalk");
    EXPECT_EQ(Get("status").body, "O");
    school.Faults().Down();
    // Status 0 means that no HTTP answer came at all. Clear then ends both the outage and the
    // rewrite, so the body is whole again.
    EXPECT_EQ(Get("status").status, 0);
    school.Faults().Clear();
    EXPECT_EQ(Get("status").body, "OK");
}

TEST_F(SchoolServer, ALostReplyHasActed)
{
    school.Faults().ReplyLost("error/save", Faults::Always);
    // The client sees a failure although the school has stored the report. A bare plus means a
    // space in a form, so this id also shows that the escaping holds.
    EXPECT_EQ(Post("panel/error/save", {{"id_error", "1+1"}}).status, 0);
    EXPECT_EQ(school.Requests("error/save").at(0).Field("id_error"), "1+1");
    // Compares the rows with the requests received, not with one, so it holds however often the
    // request reached the school.
    EXPECT_EQ(school.Data().Number("SELECT count(*) FROM error_reports"), std::ssize(school.Requests("error/save")));
}

TEST_F(SchoolServer, ComesBackWithItsPortTokensAndState)
{
    SignInAs(Demo::Beginner);
    EXPECT_EQ(Get("panel/homework/student").status, 200);
    school.Stop();
    EXPECT_EQ(Get("panel/awards").status, 0);
    school.Start();
    EXPECT_EQ(Get("panel/awards").status, 200);

    // The first school has to stop before another can listen on its port. The new one shares only
    // the folder, clock and port, so the old token passes only if the signing key was kept in the
    // folder.
    school.Stop();
    School next(folder.path(), clock, QUrl(school.Url()).port());
    EXPECT_EQ(Get("panel/awards").status, 200);
    EXPECT_GT(next.Data().Number("SELECT count(*) FROM homework"), 0);
}

} // namespace
} // namespace Standin
