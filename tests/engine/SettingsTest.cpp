/*
 * Writes small settings files, loads them and checks that the problem returned names the file and
 * the key at fault. The failing loads must come before the good one, since Settings::Get returns
 * shared state that the first successful load fills. A separate test turns tagged text into styled
 * HTML.
 */
#include "engine/platform/Settings.h"
#include "engine/widgets/RichText.h"
#include "tests/support/Sandbox.h"

#include <QFile>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Has no braces, so that a case can append its own keys before the object is closed.
const QByteArray Servers = R"("serverUrl": "https://a/", "oldServerUrl": "https://b/", "bankUrl": "https://c/")";

// Returns an empty string when the file loads without a problem.
std::string ProblemWith(const QByteArray& text)
{
    QFile file(Sandbox::Path("settings.json"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    return Settings::Load(file.fileName()).value_or("").toStdString();
}

} // namespace

TEST(Settings, AProblemNamesTheFileAndTheKey)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "wsUrl"},
        {R"(, "wsUrl": "https://d/")", "wsUrl"},
        {R"(, "wsUrl": "wss://d/", "lessonsUrl": "https://no.slash")", "lessonsUrl"},
        {R"(, "wsUrl": "wss://d/", "scanAddresses": ["10.0.0.1", "home"])", "scanAddresses"},
        {R"(, "wsUrl": "wss://d/", "mailPort": 70000)", "mailPort"},
        {R"(, "wsUrl": "wss://d/", "trustedCertificate": "none.pem")", "trustedCertificate"},
        {R"(, "wsUrl": "wss://d/", "serverURL": "https://a/")", "serverURL"},
    };
    for (const auto& [rest, key] : cases)
        EXPECT_THAT(ProblemWith('{' + Servers + rest + '}'), AllOf(HasSubstr("settings.json"), HasSubstr(key)));
    EXPECT_THAT(ProblemWith("{"), HasSubstr("not a JSON object"));
    // None of the refused files may leave its values behind, although they all had a valid
    // serverUrl.
    EXPECT_TRUE(Settings::Get().serverUrl.isEmpty());

    EXPECT_EQ(ProblemWith('{' + Servers + R"(, "wsUrl": "wss://d/"})"), "");
    EXPECT_EQ(Settings::Get().bankUrl, "https://c/");
}

TEST(RichText, ReadsOnlyItsOwnTags)
{
    // The alpha moves from the end of the colour to its front, and 48 against the 24 passed below
    // becomes size 6.
    const std::pair<QString, const char*> cases[] = {
        {"<b>2</b> < 3", "<b>2</b> &lt; 3"},
        {"<color=#FF000080>a</color>\n<size=48>b</size>",
         R"(<font color="#80ff0000">a</font><br><font size="6">b</font>)"},
        {"<img src=x>", "&lt;img src=x&gt;"},
        {RichText::Escape("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(RichText::ToStyled(text, 24).toStdString(), styled);
}
