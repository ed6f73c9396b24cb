#include "setup/dev/BluetoothTest.h"

#include "app/session/Session.h"
#include "device/EKUtils.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/widgets/RichText.h"
#include "foundation/images/Colors.h"
#include "foundation/text/StringEx.h"
#include "setup/bluetooth/BluetoothManager.h"
#include "setup/bluetooth/IOSBluetoothHelper.h"
#include "setup/wifi/AndroidHelper.h"

using namespace EKelintaWiFi::Bluetooth;

namespace {

constexpr qsizetype MostLines = 10;

QString ToText(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void BluetoothTest::OnStart()
{
    BluetoothManager::Start(this, this);
    AndroidHelper::InitStatic();
    // The screen is laid out for a phone held upright.
    ScreenRotation::TurnTo(Qt::PortraitOrientation);
    Session::InitLang();
    AddLog("Init");
}

void BluetoothTest::OnDestroy()
{
    ScreenRotation::TurnTo(Qt::LandscapeOrientation);
}

void BluetoothTest::OnFrame()
{
    const bool isIos = Platform::Current() == Platform::Kind::IOS;
    const QString state = isIos ? '\n' + Helpers::IOSBluetoothHelper::GetBluetoothStateString() : QString();
    const bool isDiscovering = BluetoothManager::I->IsDiscovering();
    isBluetoothEnabledText->SetText("IsBluetoothEnabled: " + ToText(BluetoothManager::I->IsBluetoothEnabled()) + state);
    isDiscoveringText->SetText("IsDiscovering: " + ToText(isDiscovering));
    discoveryLoading.SetActive(isDiscovering);
}

void BluetoothTest::AddLog(const QString& text)
{
    if (logs.size() >= MostLines)
        logs.removeFirst();
    logs << StringEx::AddColorTag(EKUtils::TimeOfDay(Time::Calendar()), Colors::Yellow) + ": " + RichText::Escape(text);
    logsText->SetRichText(logs.join('\n'));
}

void BluetoothTest::EnableBluetooth()
{
    AddLog("Enable Bluetooth result: " + ToText(BluetoothManager::I->EnableBluetooth()));
}

void BluetoothTest::DisableBluetooth()
{
    AddLog("Disable Bluetooth result: " + ToText(BluetoothManager::I->DisableBluetooth()));
}

void BluetoothTest::StartDiscovery()
{
    if (!CheckPermission())
        return;
    if (BluetoothManager::I->IsDiscovering())
        BluetoothManager::I->CancelDiscovery();
    AddLog("Start Discovery result: " + ToText(BluetoothManager::I->StartDiscovery()));
}

void BluetoothTest::CancelDiscovery()
{
    if (CheckPermission())
        AddLog("Cancel Discovery result: " + ToText(BluetoothManager::I->CancelDiscovery()));
}

void BluetoothTest::Connect()
{
    AddLog("Connecting to " + devicesDropdown->Text() + "...");
    BluetoothManager::I->Connect(devicesDropdown->Text());
}

void BluetoothTest::Disconnect()
{
    AddLog("Disconnect");
    BluetoothManager::I->Disconnect();
}

void BluetoothTest::OnDeviceFound(const BluetoothDevice& device)
{
    if (!device.name.isEmpty() && !devicesDropdown->Options().contains(device.name))
        devicesDropdown->SetOptions(devicesDropdown->Options() + QStringList{device.name});
    AddLog("DeviceFound: " + device.name);
}

bool BluetoothTest::CheckPermission()
{
    // Only Android ties discovery to the location permission.
    if (Platform::Current() != Platform::Kind::Android || AndroidHelper::CheckLocationPermissionStatic())
        return true;
    AddLog("Start RequestLocationPermissions");
    AndroidHelper::RequestLocationPermissionsStatic(
        {this, [this](bool isGranted) { AddLog("RequestLocationPermissions: " + ToText(isGranted)); }});
    return false;
}
