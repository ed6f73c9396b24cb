#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

/// Gives a test process empty folders for its files and, where the kernel allows, a network of its own with only
/// loopback, so that tests neither touch the user's files nor meet each other's stand-ins.
class Sandbox
{
public:
    Sandbox();

    static QString Path(const QString& relative = {});
    /// For a child process that is to work in the same folders.
    static QProcessEnvironment SharedEnvironment();

private:
    std::optional<QTemporaryDir> _home;
};
