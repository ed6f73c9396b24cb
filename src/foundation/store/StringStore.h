#pragma once

#include "foundation/store/StoreColumn.h"

/// A configuration key of the local store with its value.
struct StringStore
{
    static constexpr const char* TableName = "StringStore";
    StoreColumns Columns() { return {{"key", &key}, {"value", &value}}; }

    QString key;
    QString value;
};
