#pragma once

#include "standin/school/wire/JsonText.h"

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace Standin {

/// A value bound to a "?" of a statement. Arrays and objects are stored as their JSON text.
struct SqlValue
{
    SqlValue(const QString& text) : value(text.toStdString()) {}
    template <typename T>
    requires std::is_constructible_v<Json, const T&> SqlValue(const T& plain) : value(plain) {}

    Json value;
};

/// The school's SQLite file. A row comes back as a JSON object, so that a query can be a reply as it stands: columns
/// declared BOOLEAN read as true or false, and those declared JSON_TEXT are parsed. Errors throw std::runtime_error.
class Database
{
public:
    using Values = std::vector<SqlValue>;

    explicit Database(const QString& path);

    /// An array of the rows.
    Json Rows(const QString& sql, const Values& values = {});
    /// The first row, or null.
    Json Row(const QString& sql, const Values& values = {});
    /// The first column of the first row; 0 without one.
    qint64 Number(const QString& sql, const Values& values = {});
    /// Gives the number of rows changed.
    int Run(const QString& sql, const Values& values = {});
    /// Adds a row from the members of an object and gives its id. The names must be the program's own.
    qint64 Insert(const QString& table, const Json& row);
    void RunScript(const QByteArray& sql);

    /// Keeps all that `work` writes, or nothing when it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace Standin
