#pragma once

#include "foundation/json/Json.h"

/// Reads replies that are a bare JSON array.
struct JsonArrayHelper
{
    /// No records for any other text.
    template <class T>
    static std::vector<T> FromJson(const QString& json)
    {
        return JsonEx::As<std::vector<T>>(JsonEx::Parse(json).value_or(Json())).value_or(std::vector<T>());
    }
};
