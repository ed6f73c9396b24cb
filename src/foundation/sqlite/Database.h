#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace Sqlite {

class Error : public std::runtime_error
{
public:
    Error(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    /// The file's content is at fault, as opposed to a lock, a full disk or a wrong statement.
    bool IsDamage() const;

private:
    int _code;
};

/// One connection to an SQLite file, for one thread at a time. Every failure throws `Sqlite::Error`.
/// Values never become part of a statement: `@name` in it stands for the parameter "name".
class Database
{
public:
    /// Creates the file and its folder when they are missing.
    explicit Database(const QString& path);
    /// Checks the file first; a damaged one is set aside and an empty one takes its place.
    static Database OpenChecked(const QString& path);

    /// Returns the number of rows changed.
    int Execute(const QString& sql, const QVariantMap& parameters = {});
    /// Each row by column name.
    std::vector<QVariantMap> Query(const QString& sql, const QVariantMap& parameters = {});
    qint64 LastInsertId() const;

    /// All of `work` takes effect, or, when it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Sqlite
