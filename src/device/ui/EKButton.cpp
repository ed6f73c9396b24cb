/*
 * Polls the connection on each frame to choose the button's picture, and opens the device picker
 * in the lesson panel's windows.
 */
#include "device/ui/EKButton.h"

#include "app/roles/IPanelSwitcher.h"
#include "device/EKManager.h"
#include "device/registry/EKConfig.h"
#include "device/roles/DeviceRoles.h"
#include "engine/platform/Edition.h"

void EKButton::OnFrame()
{
    // Without a manager, the last picture and mark stay.
    if (!EKManager::I())
        return;
    const bool isConnected = EKManager::IsSelectedConnected();
    if (notification)
        notification->SetShown(!isConnected);
    // A saved device is looked up only while disconnected, to tell "not connected" from "none
    // chosen".
    iconImage->SetFile(isConnected ? normalEKelinta : EKConfig::LastConfig() ? errorEKelinta : noEKelinta);
}

void EKButton::SetUserName(const QString& name) const
{
    if (userName)
        userName->SetText(name);
}

void EKButton::ShowSettings()
{
    auto* panel = IPanelSwitcher::Find<IDeviceWindows>(PanelId::Lesson);
    if (!panel)
        return;
    // Outside the school app, the lesson panel is brought up and its shortcut buttons hidden
    // before the picker opens.
    if (!Edition::Current().switches.IS_SCHOOL_APP) {
        Singleton<IPanelSwitcher>::I()->GoLessonPanel();
        panel->SetActiveAllElements(false);
    }
    panel->OpenAbacusPanel();
}
