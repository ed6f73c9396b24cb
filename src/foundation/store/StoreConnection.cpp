#include "foundation/store/StoreConnection.h"

#include "engine/core/PendingWork.h"
#include "foundation/log/DebugEx.h"
#include "foundation/sqlite/Database.h"

#include <QThreadPool>

#include <array>
#include <deque>
#include <map>
#include <optional>

namespace {

/// Times are stored as the wall clock's count of 100 ns since the year 1; 0 stands for no time.
constexpr qint64 TicksPerMillisecond = 10'000;
constexpr qint64 MillisecondsBefore1970 = 62'135'596'800'000;

template <class T>
QVariant Stored(const T& value)
{
    return value;
}

QVariant Stored(const QDateTime& time)
{
    if (!time.isValid())
        return qint64{0};
    const QDateTime local = time.toLocalTime();
    const qint64 wallClock = QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
    return (wallClock + MillisecondsBefore1970) * TicksPerMillisecond;
}

template <class T>
void Restore(const QVariant& value, T& field)
{
    field = value.value<T>();
}

void Restore(const QVariant& value, QDateTime& field)
{
    const qint64 ticks = value.toLongLong();
    const auto wallClock =
        QDateTime::fromMSecsSinceEpoch(ticks / TicksPerMillisecond - MillisecondsBefore1970, Qt::UTC);
    field = ticks > 0 ? QDateTime(wallClock.date(), wallClock.time()) : QDateTime();
}

QString Quoted(const char* name)
{
    return QString("\"%1\"").arg(name);
}

} // namespace

struct StoreConnection::Worker
{
    Worker() { thread.setMaxThreadCount(1); }

    /// Runs `work` on the worker thread and then `done` on this one.
    void Post(std::function<void()> work, Done done)
    {
        waiting.push_back({std::move(done)});
        thread.start([this, work = std::move(work)] {
            std::optional<Sqlite::Error> error;
            try {
                work();
            } catch (const Sqlite::Error& thrown) {
                error = thrown;
            }
            QMetaObject::invokeMethod(
                &mainThread, [this, error] { Finish(error); }, Qt::QueuedConnection);
        });
    }

    void Finish(const std::optional<Sqlite::Error>& error)
    {
        const Waiting finished = std::move(waiting.front());
        waiting.pop_front();
        if (error)
            DebugEx::LogException(*error);
        if (finished.done)
            finished.done(!error);
    }

    Sqlite::Database& Database()
    {
        if (!database)
            throw Sqlite::Error(0, "The local store is not open");
        return *database;
    }

    struct Waiting
    {
        Done done;
        PendingWork pending;
    };

    QObject mainThread;
    std::deque<Waiting> waiting;
    /// For each row whose insert is under way, where the worker will leave its key for the operations behind it.
    std::map<const void*, std::shared_ptr<int>> comingKeys;

    /// Worker thread only.
    std::optional<Sqlite::Database> database;
    /// Last, so that its work ends before the rest is destroyed.
    QThreadPool thread;
};

StoreConnection::Table::Table(const char* tableName, const StoreColumns& columns)
    : key(columns.front().name), hasAutoKey(std::holds_alternative<int*>(columns.front().field))
{
    // In the order of the alternatives of StoreColumn::field.
    constexpr std::array types{"integer", "integer", "float", "varchar", "bigint"};
    QStringList names;
    QStringList parameters;
    QStringList definitions;
    for (const StoreColumn& column : columns) {
        names.append(Quoted(column.name));
        parameters.append(QString("@") + column.name);
        definitions.append(names.last() + " " + types.at(column.field.index()));
    }
    definitions.first() += hasAutoKey ? " PRIMARY KEY AUTOINCREMENT NOT NULL" : " PRIMARY KEY NOT NULL";

    const QString table = Quoted(tableName);
    const QString into = QString("INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), parameters.join(", "));
    create = QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, definitions.join(", "));
    select = "SELECT * FROM " + table;
    insert = "INSERT " + into;
    replace = "INSERT OR REPLACE " + into;
    clear = "DELETE FROM " + table;
    remove = clear + QString(" WHERE %1 = %2").arg(names.first(), parameters.first());
}

StoreConnection::StoreConnection() : _worker(std::make_unique<Worker>()) {}

StoreConnection::~StoreConnection() = default;

void StoreConnection::Open(const QString& path)
{
    _worker->Post([&worker = *_worker, path] { worker.database = Sqlite::Database::OpenChecked(path); }, {});
}

void StoreConnection::Close()
{
    _worker->thread.waitForDone();
    _worker->database.reset();
}

void StoreConnection::Reset()
{
    _worker = std::make_unique<Worker>();
}

QVariantMap StoreConnection::ValuesOf(const StoreColumns& columns)
{
    QVariantMap values;
    for (const StoreColumn& column : columns)
        values.insert(column.name, std::visit([](const auto* field) { return Stored(*field); }, column.field));
    return values;
}

void StoreConnection::Assign(const StoreColumns& columns, const QVariantMap& values)
{
    for (const StoreColumn& column : columns)
        std::visit([&](auto* field) { Restore(values[column.name], *field); }, column.field);
}

void StoreConnection::Load(const Table& table, std::function<void(const std::vector<QVariantMap>&)> loaded)
{
    auto records = std::make_shared<std::vector<QVariantMap>>();
    auto read = [&worker = *_worker, table, records] {
        worker.Database().Execute(table.create);
        *records = worker.Database().Query(table.select);
    };
    _worker->Post(std::move(read), [records, loaded = std::move(loaded)](bool) { loaded(*records); });
}

void StoreConnection::Change(Operation operation, const Table& table, std::shared_ptr<void> row,
                             const StoreColumns& columns, Done done)
{
    const QString sql = operation == Operation::Insert    ? table.insert
                        : operation == Operation::Replace ? table.replace
                                                          : table.remove;
    if (!table.hasAutoKey) {
        _worker->Post([&worker = *_worker, sql, values = ValuesOf(columns)] { worker.Database().Execute(sql, values); },
                      std::move(done));
        return;
    }

    int* keyField = std::get<int*>(columns.front().field);
    std::shared_ptr<int>& coming = _worker->comingKeys[row.get()];
    if (!coming || operation == Operation::Insert)
        coming = std::make_shared<int>(operation == Operation::Insert ? 0 : *keyField);

    // The key goes back by a second cell, because the shared one may be in the worker's hands again by then.
    auto storedKey = std::make_shared<int>(0);
    auto write = [&worker = *_worker, sql, operation, name = table.key, values = ValuesOf(columns), key = coming,
                  storedKey]() mutable {
        values[name] = *key != 0 ? QVariant(*key) : QVariant();
        worker.Database().Execute(sql, values);
        if (operation != Operation::Delete)
            *storedKey = *key = static_cast<int>(worker.Database().LastInsertId());
    };
    _worker->Post(std::move(write), [&worker = *_worker, row, keyField, storedKey, done](bool success) {
        worker.comingKeys.erase(row.get());
        if (*storedKey != 0)
            *keyField = *storedKey;
        if (done)
            done(success);
    });
}

void StoreConnection::ReplaceAll(const Table& table, std::vector<QVariantMap> records, Done done)
{
    for (QVariantMap& record : records) {
        if (table.hasAutoKey && record[table.key].toInt() == 0)
            record[table.key] = QVariant();
    }
    auto swap = [&worker = *_worker, table, records = std::move(records)] {
        Sqlite::Database& database = worker.Database();
        database.Transaction([&] {
            database.Execute(table.clear);
            for (const QVariantMap& record : records)
                database.Execute(table.insert, record);
        });
    };
    _worker->Post(std::move(swap), std::move(done));
}
