#pragma once

#include <QString>

#include <vector>

/// Lists of floats in the plain preferences: Base64 of a type byte and then each float, little-endian.
namespace FloatArrayPrefs {

void Set(const QString& key, const std::vector<float>& values);
/// Empty for a missing key and, with a logged error, for a damaged value.
std::vector<float> Get(const QString& key);

} // namespace FloatArrayPrefs
