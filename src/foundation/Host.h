/*
 * Answers the foundation code's questions about the surrounding program: folders, name and clock
 * come from Qt, the rest are fixed values.
 */
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>

/// What this folder needs to know of the program that it runs in.
namespace Host {

inline QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
inline QString Content(const QString& path)
{
    // Resolved from the executable's folder, so the working directory has no influence.
    return QCoreApplication::applicationDirPath() + "/../share/vandelix/" + path;
}
inline QString ProductName()
{
    return QCoreApplication::applicationName();
}
inline QString CipherPassword()
{
    return QStringLiteral("bead-by-bead-we-count").left(20);
}
inline QDateTime Now()
{
    return QDateTime::currentDateTime();
}
inline float RealTime()
{
    return 0;
}
inline bool IsWorkbench()
{
    return false;
}
inline bool IsTeacher()
{
    return false;
}
inline int SdkVersion()
{
    return 0;
}

// Gives null for every role, so callers need a way to go on without one.
template <class Role>
Role* Find()
{
    return nullptr;
}

} // namespace Host
