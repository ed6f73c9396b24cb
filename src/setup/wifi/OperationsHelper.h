#pragma once

#include "engine/routines/Task.h"

#include <QString>

#include <map>

namespace EKelintaWiFi::WiFiHelpers {

/// Keeps a helper's running operations by name.
class OperationsHelper
{
public:
    virtual ~OperationsHelper() = default;

    virtual void WaitSuccess(const QString& opertionName, std::function<bool()> checkAction);
    /// Ends at once, unless a helper has a way of waiting.
    virtual Routine WaitAction(std::function<bool()> checkAction);

private:
    std::map<QString, RoutineHandle> _operations;
};

} // namespace EKelintaWiFi::WiFiHelpers
