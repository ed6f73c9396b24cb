/*
 * Stores game results in a local SQLite file and reads them back as a statistics table and a
 * ladder per level. On start the file is put in place, checked, given its tables and trimmed, in
 * that order. Afterwards each Read or Write opens a connection of its own and closes it again.
 * SQLite errors are logged and go no further, so callers see a missing result instead of an
 * exception.
 */
#include "foundation/stats/DBManager.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/ICurrentUser.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/sqlite/Database.h"
#include "foundation/text/Numbers.h"

#include <QFile>

using Sqlite::Database;

namespace {

constexpr const char* DatabaseName = "VandelixDB.db";
// Applied on start only, so somewhat older games can still be in the table while the application
// runs on.
constexpr int KeptDays = 14;
constexpr qint64 SecondsPerDay = 24 * 60 * 60;

// An existing table is left as it is, so a column added here does not reach files that already
// have the table.
constexpr const char* GuessNumberTable = R"(
    CREATE TABLE IF NOT EXISTS GuessNumber (
        ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
        Token TEXT NOT NULL,
        PlayTimestamp INTEGER NOT NULL,
        Digits TEXT NOT NULL,
        Capacity INTEGER NOT NULL,
        CorrectAnswers INTEGER NOT NULL,
        IncorrectAnswers INTEGER NOT NULL,
        GameTime REAL NOT NULL,
        ShowTime REAL NOT NULL))";

constexpr const char* OlympicLadderTable = R"(
    CREATE TABLE IF NOT EXISTS OlympicLadder (
        ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,
        LevelId INTEGER NOT NULL,
        Name TEXT NOT NULL,
        Token TEXT NOT NULL,
        CorrectAnswers INTEGER NOT NULL,
        PlayTime REAL NOT NULL,
        Timestamp INTEGER NOT NULL))";

// Stops SQLite errors alone; other exceptions pass through.
void LogErrorsOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Sqlite::Error& error) {
        DebugEx::LogException(error);
    }
}

void Write(const QString& label, const QString& sql, const QVariantMap& parameters = {})
{
    // The number logged is the count of changed rows. A failed statement logs its error instead of
    // this line.
    LogErrorsOf(
        [&] { DebugEx::Log(label + QString::number(Database(DBManager::FilePath()).Execute(sql, parameters))); });
}

// No value means that the query failed, while an empty vector means that nothing matched.
// InsertOlympicScore relies on the difference.
std::optional<std::vector<QVariantMap>> Read(const QString& sql, const QVariantMap& parameters)
{
    std::optional<std::vector<QVariantMap>> rows;
    LogErrorsOf([&] { rows = Database(DBManager::FilePath()).Query(sql, parameters); });
    return rows;
}

qint64 DaysAgo(int days)
{
    // The product is computed in 64 bits. 14 days are 1209600 seconds before now, and 0 gives the
    // present time, which the inserts use as their time stamp.
    return Time::Calendar().toSecsSinceEpoch() - days * SecondsPerDay;
}

QString UserKey()
{
    const auto* user = Singleton<ICurrentUser>::I();
    return user ? user->GetUserKey() : QString();
}

StatData StatDataOf(const QVariantMap& game)
{
    // The order must match the headers in GetGuessNumberScores, as cells and headers are paired by
    // position alone.
    QStringList fields;
    for (const char* column : {"PlayTimestamp", "Digits", "Capacity", "CorrectAnswers", "IncorrectAnswers"})
        fields.append(game[column].toString());
    // SQLite keeps reals as doubles, so 12.3f comes back as 12.300000190734863. Narrowing it to
    // float again before formatting removes the false digits.
    for (const char* column : {"GameTime", "ShowTime"})
        fields.append(Numbers::ToText(game[column].toFloat()));
    return {fields};
}

void CopyPackagedFile()
{
    const auto bytes = AtomicFile::Read(Platform::ContentPath(DatabaseName));
    // Without a usable packaged file nothing is copied, and opening the database in OnStart
    // creates an empty one.
    if (!bytes || bytes->isEmpty())
        return;
    DebugEx::Log("Loaded db file");
    if (AtomicFile::Write(DBManager::FilePath(), *bytes))
        DebugEx::Log("Copied db file");
}

} // namespace

QString DBManager::FilePath()
{
    return Platform::DataPath(DatabaseName);
}

void DBManager::OnCreate()
{
    Object().MakePersistent();
}

void DBManager::OnStart()
{
    // Only a missing file is filled from the package, so results already collected are not
    // overwritten. This must come before the first connection, which would create the file.
    if (!QFile::exists(FilePath()))
        CopyPackagedFile();
    DebugEx::Log("URI=file:" + FilePath());
    // The connection is dropped at once; the call is made for its check and for replacing a
    // damaged file. The tables are created afterwards because the replacement is empty.
    LogErrorsOf([] { Database::OpenChecked(FilePath()); });
    CreateSchema();
    TruncateStatistics();
}

void DBManager::CreateSchema()
{
    Write("Create GuessNumber=", GuessNumberTable);
    Write("Create OlympicLadder=", OlympicLadderTable);
}

void DBManager::TruncateStatistics()
{
    // Only the games are trimmed; ladder records have no age limit.
    Write("TruncateStatistics=", "DELETE FROM GuessNumber WHERE PlayTimestamp <= @cutOff",
          {{"cutOff", DaysAgo(KeptDays)}});
}

void DBManager::InsertGuessNumberScore(const QString& digitsStr, int capacity, int correctAnswers, int incorrectAnswers,
                                       float gameTime, float showTime)
{
    const auto* user = Singleton<ICurrentUser>::I();
    // Games are not recorded without a user whose settings are available.
    if (!user || !user->AreSettingsAvailable())
        return;
    Write("InsertScore=",
          "INSERT INTO GuessNumber "
          "(Token, PlayTimestamp, Digits, Capacity, CorrectAnswers, IncorrectAnswers, GameTime, ShowTime) "
          "VALUES (@token, @now, @digits, @capacity, @correct, @incorrect, @gameTime, @showTime)",
          {{"token", UserKey()},
           {"now", DaysAgo(0)},
           {"digits", digitsStr},
           {"capacity", capacity},
           {"correct", correctAnswers},
           {"incorrect", incorrectAnswers},
           {"gameTime", gameTime},
           {"showTime", showTime}});
}

StatResponse DBManager::GetGuessNumberScores(int days) const
{
    StatResponse response;
    response.headers = {Lang::Text("StatHeaderTimeText"),     Lang::Text("topicGuessNumber"),
                        Lang::Text("StatHeaderCapacityText"), Lang::Text("correct_message"),
                        Lang::Text("incorrect_message"),      Lang::Text("game_time_text"),
                        Lang::Text("show_time_text")};
    // The ID decides between games of the same second, so that the later insert comes first.
    const auto games = Read("SELECT * FROM GuessNumber WHERE Token = @token AND PlayTimestamp >= @cutOff "
                            "ORDER BY PlayTimestamp DESC, ID DESC",
                            {{"token", UserKey()}, {"cutOff", DaysAgo(days)}});
    // The data stays unset both when the query fails and when there are no games; the headers are
    // there in either case.
    if (games && !games->empty())
        std::transform(games->begin(), games->end(), std::back_inserter(response.data.emplace()), StatDataOf);
    return response;
}

void DBManager::InsertOlympicScore(int levelId, int correctAnswers, float time)
{
    const auto records =
        Read("SELECT ID, CorrectAnswers, PlayTime FROM OlympicLadder WHERE Token = @token AND LevelId = @level",
             {{"token", UserKey()}, {"level", levelId}});
    // When the old record cannot be read, nothing is written, since a second row for the same user
    // and level could result.
    if (!records)
        return;

    // Stays invalid without an earlier record and is then bound as NULL, for which SQLite assigns
    // a new ID. Otherwise it carries the old ID, and INSERT OR REPLACE puts the new row in that
    // one's place.
    QVariant beaten;
    for (const QVariantMap& record : *records) {
        if (record["CorrectAnswers"].toInt() > correctAnswers || record["PlayTime"].toFloat() <= time)
            return;
        beaten = record["ID"];
    }
    const auto* user = Singleton<ICurrentUser>::I();
    Write("Insert Olympic record=",
          "INSERT OR REPLACE INTO OlympicLadder (ID, LevelId, Name, Token, CorrectAnswers, PlayTime, Timestamp) "
          "VALUES (@id, @level, @name, @token, @correct, @time, @now)",
          {{"id", beaten},
           {"level", levelId},
           {"name", user ? user->GetUserName() : QString()},
           {"token", UserKey()},
           {"correct", correctAnswers},
           {"time", time},
           {"now", DaysAgo(0)}});
}

std::vector<OlympicLadderRow> DBManager::GetOlympicLadder(int levelId) const
{
    // Covers all users. More correct answers come first, then the shorter time, then the lower ID.
    const auto records =
        Read("SELECT * FROM OlympicLadder WHERE LevelId = @level ORDER BY CorrectAnswers DESC, PlayTime, ID",
             {{"level", levelId}});
    std::vector<OlympicLadderRow> ladder;
    // A failed read gives an empty ladder, the same as a level without records.
    for (const QVariantMap& record : records.value_or(std::vector<QVariantMap>())) {
        ladder.push_back({record["Name"].toString(), record["CorrectAnswers"].toInt(), record["PlayTime"].toFloat(),
                          record["Timestamp"].toLongLong()});
    }
    return ladder;
}
