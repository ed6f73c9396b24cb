/*
 * Runs SQL on one SQLite connection and carries values between SQLite and JSON. Row, Number, Run
 * and Insert all end in Rows, which prepares a statement, binds the values, steps to the end and
 * finalizes it. Failures pass through Check, which turns the connection's last message into an
 * exception. Transaction relies on those exceptions to know when to roll back.
 */
#include "standin/school/store/Database.h"

#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace Standin {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Json& value)
{
    if (value.is_null())
        return sqlite3_bind_null(statement, index);
    if (value.is_boolean())
        return sqlite3_bind_int(statement, index, value.get<bool>());
    // Must precede the is_number test, which is true of integers too and would bind 3 as 3.0.
    if (value.is_number_integer())
        return sqlite3_bind_int64(statement, index, value.get<qint64>());
    if (value.is_number())
        return sqlite3_bind_double(statement, index, value.get<double>());
    // A string is bound as its bare characters, without JSON quotes. SQLITE_TRANSIENT makes SQLite
    // copy them, since `text` is gone when Bind returns.
    const QByteArray text = value.is_string() ? TextOf(value).toUtf8() : JsonText(value);
    return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Json ReadColumn(sqlite3_stmt* statement, int column)
{
    // Only a plain table column has a declared type. For an expression such as count(*) SQLite
    // gives null, `declared` is empty, and the value is read by its storage type alone.
    const QByteArray declared = sqlite3_column_decltype(statement, column);
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(statement, column);
        return declared == "BOOLEAN" ? Json(number != 0) : Json(number);
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return declared == "JSON_TEXT" ? ParseJson(text) : Json(text);
    }
    }
}

} // namespace

Database::Database(const QString& path) : _handle(nullptr, sqlite3_close)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.toUtf8().constData(), &handle);
    // Taken over before the check, because SQLite usually gives a handle even when opening fails.
    // It holds the error message and has to be closed.
    _handle.reset(handle);
    Check(result == SQLITE_OK);
    // A demo's data need not survive a power cut, and tests should not wait for the disk.
    RunScript("PRAGMA synchronous = OFF; PRAGMA foreign_keys = ON");
}

void Database::Check(bool succeeded) const
{
    if (!succeeded)
        throw std::runtime_error(std::string("The school's database: ") + sqlite3_errmsg(_handle.get()));
}

Json Database::Rows(const QString& sql, const Values& values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK);
    // Finalizes the statement on each way out, also when Check throws below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const SqlValue& bound : values)
        Check(Bind(statement, ++index, bound.value) == SQLITE_OK);

    Json rows = Json::array();
    int result = SQLITE_OK;
    // Columns are keyed by name, so two of the same name leave one member with the later value.
    // Give them aliases in a join.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& row = rows.emplace_back(Json::object());
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    // The loop also ends on an error, such as a broken constraint; only SQLITE_DONE means that the
    // statement ran to its end.
    Check(result == SQLITE_DONE);
    return rows;
}

Json Database::Row(const QString& sql, const Values& values)
{
    const Json rows = Rows(sql, values);
    return rows.empty() ? Json() : rows.front();
}

qint64 Database::Number(const QString& sql, const Values& values)
{
    const Json row = Row(sql, values);
    // Json keeps members in the order they were added, so front() is the first column of the
    // query. A NULL there, as from max() over no rows, counts as 0.
    if (row.is_null() || row.front().is_null())
        return 0;
    return row.front().is_boolean() ? qint64{row.front().get<bool>()} : row.front().get<qint64>();
}

int Database::Run(const QString& sql, const Values& values)
{
    Rows(sql, values);
    // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so it tells nothing after
    // another kind of statement.
    return sqlite3_changes(_handle.get());
}

qint64 Database::Insert(const QString& table, const Json& row)
{
    QStringList columns;
    Values values;
    // One pass fills both lists, which keeps each name in step with its value. For table
    // "devices", {"mac": "a", "number": 3} becomes INSERT INTO devices ("mac", "number") VALUES
    // (?, ?). Names enter the SQL as they are; only values are bound.
    for (const auto& member : row.items()) {
        columns << '"' + QString::fromStdString(member.key()) + '"';
        values.emplace_back(member.value());
    }
    const QStringList places(columns.size(), "?");
    Run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), places.join(", ")), values);
    return sqlite3_last_insert_rowid(_handle.get());
}

void Database::RunScript(const QByteArray& sql)
{
    Check(sqlite3_exec(_handle.get(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

// Does not nest: SQLite refuses a BEGIN inside a transaction, so an inner call throws and the
// outer one rolls back.
void Database::Transaction(const std::function<void()>& work)
{
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Called directly rather than through RunScript, so that a failing rollback cannot replace
        // the exception being rethrown.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Standin
