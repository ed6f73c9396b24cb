#pragma once

#include "standin/school/store/Database.h"

namespace Standin {

/// A path in the folder "share" beside the programs' own.
QString SharedPath(const QString& relative);

/// What a new school starts with: seed.json of the data folder when there is one, else the packaged file.
/// It holds an array of rows for each table. Throws std::runtime_error when it cannot be read.
Json ReadSeed(const QString& dataDir);

/// Opens the school in `dataDir`, and makes it from the seed the first time.
Database OpenDatabase(const QString& dataDir);

/// The form in which a password is stored.
QString PasswordDigest(const QString& email, const QByteArray& password);

} // namespace Standin
