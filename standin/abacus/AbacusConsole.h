#pragma once

#include "standin/abacus/Abacus.h"

#include <memory>

namespace Standin {

/// The typed commands of `standin-abacus`.
class AbacusConsole
{
public:
    using Devices = std::vector<std::unique_ptr<Abacus>>;

    AbacusConsole(const Devices& devices, const QHostAddress& setupAddress)
        : _devices(devices), _setupAddress(setupAddress)
    {}

    static QString Help();
    static std::optional<Manner> ParseManner(const QString& name);

    /// False when `line` is not a command.
    bool Run(const QString& line) const;

private:
    bool Apply(Abacus& abacus, const QStringList& words) const;

    const Devices& _devices;
    QHostAddress _setupAddress;
};

} // namespace Standin
