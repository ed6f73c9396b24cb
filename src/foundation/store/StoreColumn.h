#pragma once

#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

/// Ties a field of a row to a column of the local store. A row type has a `TableName` and lists its `Columns()`, the
/// primary key first; an int key is assigned by the store on insert.
struct StoreColumn
{
    const char* name;
    std::variant<int*, bool*, float*, QString*, QDateTime*> field;
};

using StoreColumns = std::vector<StoreColumn>;
