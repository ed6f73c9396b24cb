/*
 * Opens the school's database and, when it is still empty, creates the tables and fills them from
 * a JSON seed. OpenDatabase does both in one transaction, so a failure halfway leaves an empty
 * database and the next start tries again. Passwords are digested on the way in, and each new
 * school gets its own signing key.
 */
#include "standin/school/store/Seed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <stdexcept>

namespace Standin {
namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
    return file.readAll();
}

std::string NewSigningKey()
{
    // Eight words of 32 bits make 32 bytes, or 64 hex digits. They come from the system's
    // generator, so the key does not follow the school's clock.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex().toStdString();
}

void Fill(Database& database, const Json& seed)
{
    // Tables are filled in the order of the seed. Foreign keys are on, so rows must come after
    // those they refer to, unless the schema defers the check.
    for (const auto& table : seed.items()) {
        for (Json row : table.value()) {
            // The email is the salt, so a row with a password needs its email too, and changing
            // the email later makes the stored digest useless.
            if (row.contains("password"))
                row["password"] = PasswordDigest(TextOf(row["email"]), TextOf(row["password"]).toUtf8()).toStdString();
            database.Insert(QString::fromStdString(table.key()), row);
        }
    }
    database.Insert("signing", {{"secret", NewSigningKey()}});
}

} // namespace

QString SharedPath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + relative);
}

Json ReadSeed(const QString& dataDir)
{
    const QString own = QDir(dataDir).filePath("seed.json");
    const QString path = QFile::exists(own) ? own : SharedPath("standin/seed.json");
    Json seed = ParseJson(Contents(path));
    // Catches malformed JSON as well, since ParseJson gives a discarded value for it instead of
    // throwing.
    if (!seed.is_object())
        throw std::runtime_error(path.toStdString() + " is not a JSON object");
    return seed;
}

Database OpenDatabase(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    Database database(QDir(dataDir).filePath("school.db"));
    // SQLite creates a missing file on opening, so an empty schema, not a missing file, marks a
    // new school.
    if (database.Number("SELECT count(*) FROM sqlite_schema") == 0) {
        database.Transaction([&] {
            database.RunScript(Contents(SharedPath("standin/schema.sql")));
            Fill(database, ReadSeed(dataDir));
        });
    }
    return database;
}

QString PasswordDigest(const QString& email, const QByteArray& password)
{
    // Few rounds: every test makes a school, and the demo's passwords are printed anyway.
    constexpr int Rounds = 16;
    // Gives 32 bytes as 64 hex digits. Changing the rounds, hash or length invalidates the digests
    // already stored.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, email.toUtf8(), Rounds, 32).toHex();
}

} // namespace Standin
