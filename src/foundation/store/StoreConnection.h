#pragma once

#include "foundation/store/StoreColumn.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

/// Maps row types (see `StoreColumn`) to the tables of one SQLite file. Operations run in the order given on a worker
/// thread, which sees only copies of the rows; callbacks come on the main thread. Failures are logged.
class StoreConnection
{
public:
    using Done = std::function<void(bool success)>;
    template <class Row>
    using Rows = std::vector<std::shared_ptr<Row>>;

    StoreConnection();
    ~StoreConnection();
    Q_DISABLE_COPY_MOVE(StoreConnection)

    /// A damaged file is set aside and a new one started.
    void Open(const QString& path);
    /// Waits for the operations given so far.
    void Close();
    /// Closes, and drops the callbacks that have not come yet.
    void Reset();

    /// Creates the table when it is missing, and reads it. A table that cannot be read gives no rows.
    template <class Row>
    void Load(std::function<void(Rows<Row>)> loaded)
    {
        Load(TableOf<Row>(), [loaded = std::move(loaded)](const std::vector<QVariantMap>& records) {
            Rows<Row> rows;
            for (const QVariantMap& record : records) {
                rows.push_back(std::make_shared<Row>());
                Assign(rows.back()->Columns(), record);
            }
            loaded(std::move(rows));
        });
    }

    /// Sets the row's key before `done` runs. The row may be updated or deleted without waiting for that.
    template <class Row>
    void Insert(const std::shared_ptr<Row>& row, Done done = {})
    {
        Change(Operation::Insert, TableOf<Row>(), row, row->Columns(), std::move(done));
    }

    template <class Row>
    void InsertOrReplace(const std::shared_ptr<Row>& row, Done done = {})
    {
        Change(Operation::Replace, TableOf<Row>(), row, row->Columns(), std::move(done));
    }

    template <class Row>
    void Delete(const std::shared_ptr<Row>& row, Done done = {})
    {
        Change(Operation::Delete, TableOf<Row>(), row, row->Columns(), std::move(done));
    }

    /// Swaps the table's content in one transaction. The rows' keys stay as they are.
    template <class Row>
    void ReplaceAll(const Rows<Row>& rows, Done done = {})
    {
        std::vector<QVariantMap> records;
        for (const auto& row : rows)
            records.push_back(ValuesOf(row->Columns()));
        ReplaceAll(TableOf<Row>(), std::move(records), std::move(done));
    }

    template <class Row>
    void DeleteAll(Done done = {})
    {
        ReplaceAll<Row>({}, std::move(done));
    }

private:
    enum class Operation { Insert, Replace, Delete };
    struct Worker;

    struct Table
    {
        Table(const char* tableName, const StoreColumns& columns);

        QString create;
        QString select;
        QString insert;
        QString replace;
        QString remove;
        QString clear;
        QString key;
        bool hasAutoKey;
    };

    template <class Row>
    static const Table& TableOf()
    {
        static const Table table = [] {
            Row sample;
            return Table(Row::TableName, sample.Columns());
        }();
        return table;
    }

    static QVariantMap ValuesOf(const StoreColumns& columns);
    static void Assign(const StoreColumns& columns, const QVariantMap& values);

    void Load(const Table& table, std::function<void(const std::vector<QVariantMap>&)> loaded);
    void Change(Operation operation, const Table& table, std::shared_ptr<void> row, const StoreColumns& columns,
                Done done);
    void ReplaceAll(const Table& table, std::vector<QVariantMap> records, Done done);

    std::unique_ptr<Worker> _worker;
};
