/*
 * Creates the single manager on demand, gives it the helper for the running platform and registers
 * a listener if none is alive.
 */
#include "setup/bluetooth/BluetoothManager.h"

#include "engine/platform/Platform.h"
#include "setup/bluetooth/AndroidBluetoothHelper.h"
#include "setup/bluetooth/IOSBluetoothHelper.h"

namespace EKelintaWiFi::Bluetooth {

void BluetoothManager::Start(const Owner& owner, IBluetoothCallback* callback)
{
    if (!I) {
        I = std::make_unique<BluetoothManager>();
        I->Init();
    }
    // A second caller is ignored without notice while the first owner lives.
    if (!I->helper->HasCallback())
        I->SetCallback(owner, callback);
}

void BluetoothManager::Init()
{
    // The leading colons are needed, as a plain `Bluetooth` would mean the enclosing namespace
    // here.
    if (Platform::Current() == Platform::Kind::Android)
        helper = std::make_unique<::Bluetooth::AndroidBluetoothHelper>();
    else if (Platform::Current() == Platform::Kind::IOS)
        helper = std::make_unique<Helpers::IOSBluetoothHelper>();
    else
        helper = std::make_unique<TestBluetoothHelper>();
    helper->Init();
}

} // namespace EKelintaWiFi::Bluetooth
