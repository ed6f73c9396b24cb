#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole files that are never seen half-written. Failures are logged here; callers only decide how to go on.
namespace AtomicFile {

/// Writes a new file, flushes it to the disk and renames it over the old one. Creates missing folders.
bool Write(const QString& path, const QByteArray& bytes);

/// Empty when the file is missing (not logged) or unreadable.
std::optional<QByteArray> Read(const QString& path);

/// Renames a damaged file to "<name>.damaged" (or ".damaged-2" and so on), so that it is not overwritten.
/// Returns the new path, or nothing when the file could not be moved.
std::optional<QString> SetAside(const QString& path);

} // namespace AtomicFile
