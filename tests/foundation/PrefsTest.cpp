/*
 * Stores settings in plain and encrypted form and reads them back after PlayerPrefs::Unload, which
 * drops the values in memory so that the next read comes from the file. The openssl command serves
 * as an independent check of the encrypted format in both directions. Other tests damage single
 * values or the whole file, kill a process in the middle of saving, and close the application
 * without saving explicitly.
 */
#include "engine/scene/Application.h"
#include "foundation/prefs/DESEncryption.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "tests/foundation/Fixtures.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The MD5 of "login".
constexpr const char* LoginEntry = "D56B699830E77BA53855679CB1D252DA";

// Closing the write channel tells openssl that its input is complete. Without that it would go on
// waiting for more.
QByteArray OpenSsl(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess openssl;
    openssl.start("openssl", arguments);
    openssl.write(input);
    openssl.closeWriteChannel();
    EXPECT_TRUE(openssl.waitForFinished());
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().constData();
    return openssl.readAllStandardOutput();
}

// The same eight bytes serve as the salt for deriving the key and as the start vector of the
// cipher. DES lives in OpenSSL's legacy provider, and once a provider is named the default one has
// to be named as well.
QByteArray OpenSslDes(const char* direction, const QByteArray& vector, const QByteArray& input)
{
    const QByteArray key =
        OpenSsl({"kdf", "-binary", "-keylen", "8", "-kdfopt", "digest:SHA1", "-kdfopt", "iter:1000", "-kdfopt",
                 "pass:" + SecurePlayerPrefs::Password(), "-kdfopt", "hexsalt:" + vector.toHex(), "PBKDF2"});
    return OpenSsl({"enc", direction, "-des-cbc", "-provider", "legacy", "-provider", "default", "-K", key.toHex(),
                    "-iv", vector.toHex()},
                   input);
}

/// Saves in a child process that is killed the moment it has written `bytes` bytes to any file.
void SaveAndDieAfter(rlim_t bytes)
{
    // The child has its own copy of the settings in memory, so it saves what the test has just set
    // while the parent lives on to inspect the file.
    const pid_t child = fork();
    if (child == 0) {
        // The system sends SIGXFSZ when a write would pass the size limit. Turning it into SIGKILL
        // ends the process with no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        PlayerPrefs::Save();
        // Reached when the limit was large enough. The child still dies by SIGKILL, so no exit
        // code of the test program runs in it and the parent sees the same ending in both cases.
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

} // namespace

TEST(SecurePlayerPrefs, TheOpenSslCommandReadsWhatIsStored)
{
    SecurePlayerPrefs::SetString("login", "аня@school.test");
    // The stored text is Base64 of the eight-byte vector followed by the encrypted bytes.
    const QByteArray stored = QByteArray::fromBase64(PlayerPrefs::GetString(LoginEntry).toLatin1());
    EXPECT_EQ(OpenSslDes("-d", stored.left(8), stored.mid(8)), "аня@school.test");
}

TEST(SecurePlayerPrefs, ReadsWhatTheOpenSslCommandEncrypted)
{
    const QByteArray vector = QByteArray::fromHex("00ff10e020d030c0");
    // Sixteen bytes fill two DES blocks exactly, so the padding adds a whole third block that has
    // to be removed on reading. The vector begins with a zero byte, which would cut it short if it
    // were handled as a C string.
    PlayerPrefs::SetString(LoginEntry, (vector + OpenSslDes("-e", vector, "exactly 16 bytes")).toBase64());
    EXPECT_EQ(SecurePlayerPrefs::GetString("login"), "exactly 16 bytes");
}

TEST(SecurePlayerPrefs, ValuesSurviveARestartUnreadably)
{
    SecurePlayerPrefs::SetString("password", "open sesame");
    SecurePlayerPrefs::SetInt("FramesPerSecond", -1);
    SecurePlayerPrefs::SetFloat("speed", 0.7f);
    SecurePlayerPrefs::SetBool("showHints", false);
    PlayerPrefs::SetFloat("whole", 3.0f);
    SecurePlayerPrefs::Save();
    PlayerPrefs::Unload();

    EXPECT_THAT(Contents(PlayerPrefs::FilePath()), Not(AnyOf(Has("password"), Has("sesame"))));
    EXPECT_EQ(SecurePlayerPrefs::GetString("password"), "open sesame");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("FramesPerSecond", 30), -1);
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("speed"), 0.7f);
    EXPECT_FALSE(SecurePlayerPrefs::GetBool("showHints", true));
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
    // Each encryption draws a new vector, so equal texts do not show as equal entries.
    EXPECT_NE(DESEncryption::Encrypt("same", "key"), DESEncryption::Encrypt("same", "key"));
}

TEST(SecurePlayerPrefs, PlainEntriesShowThroughWhereNoEncryptedValueIs)
{
    PlayerPrefs::SetInt("VSync", 0);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("VSync"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("VSync", 1), 0);
    SecurePlayerPrefs::SetInt("VSync", 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("VSync", 1), 2);
    // An empty encrypted text is no number, so the plain 0 shows through again and not the default
    // 1. Deleting removes only the encrypted value and leaves the plain one.
    SecurePlayerPrefs::SetString("VSync", "");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("VSync", 1), 0);
    SecurePlayerPrefs::Delete("VSync");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("VSync", 1), 0);
}

TEST(SecurePlayerPrefs, DamagedAndUnparsableValuesGiveTheDefault)
{
    const QString password = SecurePlayerPrefs::Password();
    // Each value fails at a later stage: it is not Base64, it is shorter than the vector, its last
    // block is incomplete, it has another password, or it decrypts to something that is no number.
    for (const QString& stored :
         {QString("not Base64!"), QString("AAAA"), DESEncryption::Encrypt("5", password).chopped(4),
          DESEncryption::Encrypt("5", "other"), DESEncryption::Encrypt("five", password)}) {
        PlayerPrefs::SetString(LoginEntry, stored);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("login", 7), 7);
        EXPECT_EQ(SecurePlayerPrefs::GetFloat("login", 0.5f), 0.5f);
        EXPECT_EQ(SecurePlayerPrefs::GetULong("login", 9), 9u);
        // A failed read must leave the stored value as it was.
        EXPECT_EQ(PlayerPrefs::GetString(LoginEntry), stored);
    }
}

TEST(PlayerPrefs, ADamagedFileIsSetAsideNotOverwritten)
{
    AtomicFile::Write(PlayerPrefs::FilePath(), R"({"level": 3, "na)");
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    EXPECT_EQ(Contents(PlayerPrefs::FilePath() + ".damaged"), R"({"level": 3, "na)");
}

TEST(PlayerPrefs, AKillWhileWritingLeavesTheOldFileOrTheNew)
{
    constexpr rlim_t Size = 100'000;
    const QString longText(Size, u'n');
    PlayerPrefs::SetString("text", "old");
    PlayerPrefs::Save();

    for (const rlim_t written : {rlim_t{0}, rlim_t{1}, Size / 2, Size, Size * 2}) {
        PlayerPrefs::SetString("text", longText);
        SaveAndDieAfter(written);
        // Drops the long text from the parent's memory. Otherwise the next line would read it from
        // there and not from the file.
        PlayerPrefs::Unload();
        // The file holds the 100,000 letters and the JSON around them, so a limit of exactly Size
        // still kills the save before its end. Only twice that size lets the new text through.
        EXPECT_TRUE(PlayerPrefs::GetString("text") == (written > Size ? longText : "old")) << written;
    }
    EXPECT_FALSE(QFile::exists(PlayerPrefs::FilePath() + ".damaged"));
}

TEST(PlayerPrefs, AreSavedWhenTheApplicationCloses)
{
    {
        // The inner scope ends the application, and this alone must save the value.
        const Application application({});
        PlayerPrefs::SetInt("level", 4);
    }
    EXPECT_THAT(Contents(PlayerPrefs::FilePath()), Has("\"level\": 4"));
}
