#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

/// Gives a test process empty folders for its files and, where the kernel allows, a network of its own with only
/// loopback, so that tests neither touch the user's files nor meet each other's stand-ins.
class Sandbox
{
public:
    /// How the disk under the application's data and cache folders fails in a child process.
    enum class Disk { Full, ReadOnly };

    Sandbox();

    static QString Path(const QString& relative = {});
    /// For a child process that is to work in the same folders, as they are or on a failing disk.
    static QProcessEnvironment SharedEnvironment(std::optional<Disk> disk = {});
    /// Why a failing disk cannot be had here; nothing when it can. It needs mounts of the process's own.
    static std::optional<QString> WhyNoFailingDisk();
    /// On a full disk, takes up whatever has been freed since.
    static void KeepDiskFull();

private:
    std::optional<QTemporaryDir> _home;
};
