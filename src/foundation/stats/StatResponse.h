#pragma once

#include "foundation/json/Json.h"

#include <QStringList>

#include <optional>
#include <vector>

/// One row of a results table.
struct StatData
{
    static constexpr int FieldCount = 8;

    QStringList fields = QStringList(FieldCount);

    JSON_RECORD(StatData, fields)
};

/// The results table of one game type, from the old server or from local storage.
struct StatResponse
{
    QStringList headers = QStringList(StatData::FieldCount);
    /// Absent when there are no rows.
    std::optional<std::vector<StatData>> data;

    JSON_RECORD(StatResponse, headers, data)
};
