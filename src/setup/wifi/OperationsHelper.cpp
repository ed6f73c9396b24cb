#include "setup/wifi/OperationsHelper.h"

#include "engine/core/Component.h"

namespace EKelintaWiFi::WiFiHelpers {

void OperationsHelper::WaitSuccess(const QString& opertionName, std::function<bool()> checkAction)
{
    _operations[opertionName] = Component::PersistentHost()->StartRoutine(WaitAction(std::move(checkAction)));
}

Routine OperationsHelper::WaitAction(std::function<bool()> /*checkAction*/)
{
    co_return;
}

} // namespace EKelintaWiFi::WiFiHelpers
