#pragma once

#include <QStringList>

/// Lists of texts in the plain preferences: Base64 of a type byte and each text's length, then "|" and the texts.
namespace StringArrayPrefs {

/// A text of more than 255 characters does not fit, and is left out with a logged error.
void Set(const QString& key, const QStringList& values);
/// Empty for a missing key and, with a logged error, for a damaged value.
QStringList Get(const QString& key);

} // namespace StringArrayPrefs
