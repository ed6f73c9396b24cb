/*
 * Reads whole files and matches parts of texts for the tests, with an unreadable file counting as
 * empty.
 */
#pragma once

#include "foundation/files/AtomicFile.h"

#include <QString>

#include <ostream>

inline QByteArray Contents(const QString& path)
{
    return AtomicFile::Read(path).value_or(QByteArray());
}

inline testing::Matcher<QString> Has(const QString& part)
{
    return testing::ResultOf([](const QString& text) { return text.toStdString(); },
                             testing::HasSubstr(part.toStdString()));
}
