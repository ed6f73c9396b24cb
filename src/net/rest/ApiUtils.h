/*
 * Spells a boolean as the lowercase word "true" or "false".
 */
#pragma once

#include <QString>

namespace Api::ApiUtils {

inline QString ToBoolString(bool value)
{
    return value ? "true" : "false";
}

} // namespace Api::ApiUtils
