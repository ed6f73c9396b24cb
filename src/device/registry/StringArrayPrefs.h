#pragma once

#include <QStringList>

/// A list of texts in one preference: Base64 of a type marker and the lengths, "|", then the texts joined.
namespace StringArrayPrefs {

/// Empty when the preference is missing or damaged.
QStringList Get(const QString& key);
/// Refuses a text of more than 255 characters, and then leaves the preference alone.
bool Set(const QString& key, const QStringList& texts);

} // namespace StringArrayPrefs
