#include "setup/bluetooth/IOSBluetoothHelper.h"

#include "engine/core/ThreadHelper.h"
#include "setup/native/Example.h"

namespace EKelintaWiFi::Bluetooth::Helpers {

QString IOSBluetoothHelper::GetBluetoothStateString()
{
    auto* plugin = Singleton<IIosPlugin>::I();
    return plugin ? plugin->GetBluetoothStateString_ios() : QString();
}

void IOSBluetoothHelper::Init()
{
    auto* plugin = Singleton<IIosPlugin>::I();
    if (!plugin)
        return;
    using Found = Callback<const BluetoothDevice&>;
    const Found tell(_lifetime, std::bind_front(&IOSBluetoothHelper::OnDeviceFound, this));
    const auto foundAction =
        Found::SelfContained([tell](const BluetoothDevice& device) { ThreadHelper::InvokeInMainThread(tell, device); });
    NativeCallback::RegisterWith(*plugin);
    plugin->InitBluetooth_ios(NativeCallback::ActionToHandle(foundAction));
    plugin->StopScan_ios();
}

bool IOSBluetoothHelper::EnableBluetooth()
{
    Example::GetSomeData("dsd", [](const Example::ResultData& data) {
        DebugEx::LogError(data.ValueStr + ' ' + QString::number(data.ValueInt));
    });
    return true;
}

bool IOSBluetoothHelper::Ask(bool (IIosPlugin::*function)())
{
    auto* plugin = Singleton<IIosPlugin>::I();
    return plugin && (plugin->*function)();
}

} // namespace EKelintaWiFi::Bluetooth::Helpers
