#include "app/session/Session.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Field.h"
#include "student/shell/UIPrimeController.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StudentJourney.h"

#include <QProcess>

namespace {

/// Prints its port, then each mail as Python's own parser reads it. It takes mail only after STARTTLS and a login.
constexpr const char* MailServer = R"(
import asyncio, email, email.policy, json, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

class Printer:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print(json.dumps({"from": str(mail["From"]), "to": envelope.rcpt_tos, "subject": str(mail["Subject"]),
                          "body": mail.get_content(), "login": session.auth_data.login.decode(),
                          "password": session.auth_data.password.decode()}), flush=True)
        return "250 OK"

async def serve():
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(sys.argv[1], sys.argv[2])
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(Printer(), hostname="mail.test", tls_context=tls, require_starttls=True, auth_required=True,
                     authenticator=lambda *given: AuthResult(success=True, auth_data=given[-1])), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()

asyncio.run(serve())
)";

} // namespace

class Feedback : public StudentJourney
{
protected:
    // Waiting after the kill lets the process end before its QProcess is destroyed. Tests that
    // never started the server pass through here as well, where both calls do nothing.
    void TearDown() override
    {
        _server.kill();
        _server.waitForFinished();
    }

    // The assertions here leave just this function, so a caller needs ASSERT_NO_FATAL_FAILURE to
    // stop its own test.
    void StartMailServer()
    {
        const QString key = Sandbox::Path("mail.key");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=mail.test", "-addext",
                                  "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        ASSERT_TRUE(openssl.waitForFinished());
        _server.start("/usr/bin/python3", {"-c", MailServer, certificate, key});
        // The server binds to port 0, lets the system pick a free port and prints it as its first
        // line. If Python fails to start, the line is empty, toInt gives 0 and the next check
        // prints the error output.
        Settings::Get().mailPort = ServerLine().trimmed().toInt();
        ASSERT_GT(Settings::Get().mailPort, 0) << _server.readAllStandardError().toStdString();
    }

    // Blocks until a whole line has come. waitForReadyRead returns false on a timeout or when the
    // process ends, and then whatever is there is returned, possibly nothing.
    QByteArray ServerLine()
    {
        while (!_server.canReadLine() && _server.waitForReadyRead()) {
        }
        return _server.readLine();
    }

    // Written by openssl, read by the server, and later named in the settings as trusted.
    const QString certificate = Sandbox::Path("mail.pem");

private:
    QProcess _server;
};

TEST_F(Feedback, ArrivesAtARealMailServerOverTls)
{
    // A line holding a single dot ends a message in SMTP unless the sender doubles it, so an
    // unescaped letter would be cut after its first line. The Cyrillic text also tests the
    // encoding of the body.
    const QString letter = "Дякуємо за уроки!\n.\nЛео вже рахує швидше за мене.";
    // Has to come before the sign-in, which loads the name into the session. Cyrillic in the name
    // means that the From and Subject headers need encoding too.
    School().Data().Run("UPDATE users SET first_name = 'Леонід', last_name = 'Мариненко' WHERE id = 102");
    EnterAs(Demo::Advanced);
    ASSERT_NO_FATAL_FAILURE(StartMailServer());
    UIPrimeController::I()->FeedbackToggle(true);
    Fill("FeedbackPanel/Message", letter);
    Screenshot("feedback");

    Click("FeedbackPanel/Send");
    EXPECT_TRUE(WaitForText("certificate", 1)) << "An untrusted server is refused";

    // The same server and the same letter now go through, so the certificate was the sole
    // obstacle.
    Settings::Get().trustedCertificate = certificate;
    Click("FeedbackPanel/Send");
    ASSERT_TRUE(WaitForText(Said("MessageSuccessfullySent")));
    EXPECT_TRUE(IsShown("FeedbackPanel") && !IsShown("LoadingPanel"));
    const Json expected{
        {"from", "Леонід Мариненко <leo@school.test>"},     {"to", Json::array({"help@school.test"})},
        {"subject", "Kelinta: Леонід Мариненко"},           {"body", letter.toStdString()},
        {"login", Settings::Get().mailLogin.toStdString()}, {"password", Settings::Get().mailPassword.toStdString()},
    };
    // The refused attempt printed nothing, so the next line from the server is this letter.
    EXPECT_EQ(Json::parse(ServerLine().toStdString()), expected);
}

TEST_F(Feedback, RefusesBlanksBadAddressesAndSmuggledHeaders)
{
    EnterAs(Demo::Beginner);
    UIPrimeController::I()->FeedbackToggle(true);
    Fill("FeedbackPanel/Message", "  ");
    Click("FeedbackPanel/Send");
    // Two blanks count as an empty message: the field is cleared, and its placeholder turns red.
    EXPECT_EQ(Find<Field>("FeedbackPanel/Message")->placeholder->Color(), Theme::Berry());
    EXPECT_EQ(Find<Field>("FeedbackPanel/Message")->Text(), "");
    EXPECT_TRUE(Shows(Said("FeedbackMessagePlaceholderText"))) << "The blanks would hide the red placeholder";

    Fill("FeedbackPanel/Message", "Hello");
    Fill("FeedbackPanel/Email", "mia");
    Click("FeedbackPanel/Send");
    EXPECT_TRUE(Shows(Said("WrongLoginFormat")));

    // Addresses that the form's check lets through, yet that would end early in the mail's commands and headers. The
    // field drops typed blanks, but the school's contact comes from the server.
    const std::pair<QString, QString> crooked[] = {
        {"all@school.test>,<mia", "office@school.test"},
        {Demo::Beginner.email, "office@school.test all@school.test"},
    };
    // Each pair spoils one side and keeps the other valid, so a refusal can be traced to the
    // sender in the first round and to the recipient in the second.
    for (const auto& [sender, recipient] : crooked) {
        Fill("FeedbackPanel/Email", sender);
        Session::I()->contactFranchizeEmail = recipient;
        Click("FeedbackPanel/Send");
        EXPECT_TRUE(WaitForText("address is not valid")) << sender.toStdString() << " to " << recipient.toStdString();
        // Without this wait the second round could be satisfied by the message left over from the
        // first.
        EXPECT_TRUE(RunUntil([] { return !Shows("address is not valid"); }));
    }

    Fill("FeedbackPanel/Email", Demo::Beginner.email);
    // Copied into a header as it stands, this name would end the line and add a Bcc header of its
    // own. The mail is refused, and the mailbox is still empty after all the attempts so far.
    Session::I()->UserName = "Mia\r\nBcc: all@school.test";
    Click("FeedbackPanel/Send");
    EXPECT_TRUE(WaitForText("line break"));
    EXPECT_TRUE(School().Mails().empty());

    // The stand-in offers no STARTTLS.
    Session::I()->UserName = "Mia";
    // The loop left the second malformed recipient in the session, so a valid one is put back
    // before the send that should succeed.
    Session::I()->contactFranchizeEmail = "office@school.test";
    Click("FeedbackPanel/Send");
    EXPECT_TRUE(WaitForText(Said("MessageSuccessfullySent")));
    // The mailbox covers the whole test, so one mail also means that none of the refused attempts
    // was delivered late.
    ASSERT_EQ(School().Mails().size(), 1u);
    EXPECT_EQ(School().Mails()[0].to, QStringList{"office@school.test"});
}
