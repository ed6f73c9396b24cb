/*
 * Wraps an SQLite connection so that statements take named values and give rows as maps. Query
 * does the work of preparing, binding and stepping, and Execute adds a count of changes to it.
 * Return codes pass through Check, which throws an Error carrying the code, and OpenChecked uses
 * that code to tell a damaged file from other trouble.
 */
#include "foundation/sqlite/Database.h"

#include "foundation/files/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace Sqlite {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BusyTimeoutMs = 1000;

int Bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(statement, index);
    case QMetaType::Float:
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the local bytes are gone when this
        // function returns, before the statement runs.
        return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Whole numbers and booleans end up here, and so does any type not listed above, as far as
    // QVariant can convert it.
    default: return sqlite3_bind_int64(statement, index, value.toLongLong());
    }
}

QVariant ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
        // The text is fetched before its length, since the fetch may convert the value and change
        // the byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace

bool Error::IsDamage() const
{
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

Database::Database(const QString& path) : _connection(nullptr, sqlite3_close)
{
    QFileInfo(path).dir().mkpath(".");
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.toUtf8().constData(), &connection);
    // SQLite usually hands back a connection even when opening fails. Taking ownership before the
    // check gets it closed and lets Check read its message.
    _connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
}

Database Database::OpenChecked(const QString& path)
{
    try {
        Database database(path);
        const QString verdict = database.Query("PRAGMA quick_check(1)").at(0).first().toString();
        if (verdict != u"ok")
            throw Error(SQLITE_CORRUPT, verdict.toStdString());
        return database;
    } catch (const Error& error) {
        // The connection is already closed here, as leaving the try block destroyed it, so the
        // file can be moved. Errors other than damage go on to the caller and leave the file in
        // place.
        if (!error.IsDamage() || !AtomicFile::SetAside(path))
            throw;
    }
    return Database(path);
}

int Database::Execute(const QString& sql, const QVariantMap& parameters)
{
    const int before = sqlite3_total_changes(_connection.get());
    Query(sql, parameters);
    // The difference of the running totals is 0 for statements such as BEGIN, where
    // sqlite3_changes would still report the previous change.
    return sqlite3_total_changes(_connection.get()) - before;
}

std::vector<QVariantMap> Database::Query(const QString& sql, const QVariantMap& parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite counts parameters from 1, and their names include the prefix: "@cutOff" is looked up
    // as "cutOff". A missing value is an error instead of a silent NULL; surplus values are
    // ignored.
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, index)).mid(1);
        if (!parameters.contains(name))
            throw Error(SQLITE_RANGE, "No value for the parameter " + name.toStdString());
        Check(Bind(statement, index, parameters[name]));
    }

    std::vector<QVariantMap> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantMap& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement, column)), ColumnValue(statement, column));
    }
    Check(code);
    return rows;
}

qint64 Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::Transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so a lock conflict shows before the work starts. It stands
    // outside the try block because a failed BEGIN leaves nothing to roll back. Transactions do
    // not nest.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Called directly, not through Execute, so that a failing rollback cannot throw and
        // replace the original error.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw Error(code, std::string("SQLite: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace Sqlite
