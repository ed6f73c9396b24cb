/*
 * Keeps the dropdown in step with the saved devices and the scan results, and turns the student's
 * choice into the stored selection. Scan events and language changes rebuild `_devices` and the
 * options together, and option n stands for `_devices[n - 1]`, since option 0 is "not selected".
 * Rebuilding sets the value silently, while a real choice runs through `DropDownSelected`, which
 * saves the device, may start a scan and releases the previous one.
 */
#include "device/ui/SchoolAbacusPanel.h"

#include "app/popups/Panel.h"
#include "app/roles/LessonRoles.h"
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/discovery/EKScanner.h"
#include "device/discovery/LocalScanManager.h"
#include "device/registry/EKConfig.h"
#include "device/registry/EKelintasDB.h"
#include "device/roles/DeviceRoles.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"

namespace MyScripts {
namespace {

/// The found devices, under their saved numbers, and then the saved ones that were not found.
std::vector<ScanResult> WithSavedDevices(const std::vector<std::shared_ptr<ScanResult>>& found)
{
    std::vector<ScanResult> devices;
    for (const auto& result : found)
        devices.push_back({.MAC = result->MAC, .Ip = result->Ip});
    // Found devices keep their places at the front. A saved row either lends its number to the
    // entry with the same MAC or is appended.
    for (const auto& row : EKelintasDB::GetEkelintas()) {
        if (const auto listed = std::ranges::find(devices, row->mac, &ScanResult::MAC); listed != devices.end())
            listed->Number = row->number;
        else
            devices.push_back(ScanResult::FromSaved(*row));
    }
    return devices;
}

/// So that another child can have it.
void Release(const QString& mac)
{
    if (EKManager::I())
        EKManager::I()->UnAssignByMac(mac);
}

} // namespace

void SchoolAbacusPanel::OnCreate()
{
    Session::OnLanguageChange.Subscribe(this, &SchoolAbacusPanel::UpdateLanguage);
    abacusOnOffToggle->onValueChanged.Subscribe(this, &SchoolAbacusPanel::AbacusOnOffToggle);
    dropdown->onValueChanged.Subscribe(this, [this] { DropDownSelected(); });
    LocalScanManager::OnScanChanged.Subscribe(this, &SchoolAbacusPanel::OnScanChanged);
    // A closed picker must not choose a device behind the student's back.
    LocalScanManager::OnFound.Subscribe(this, [this] {
        if (IsActiveAndEnabled())
            UpdateView();
    });
}

void SchoolAbacusPanel::OnEnable()
{
    // Disabling stops the spinner, so a scan still running has to start it again here.
    OnScanChanged(LocalScanManager::ScanActive());
}

void SchoolAbacusPanel::Show()
{
    SetActive(true);
    SetHeaderAbacusText();
    TurnAbacusToggle(EKConfig::EKelintaOn());
    // Lists the saved devices alone first; `UpdateView` then adds what the scanner already holds,
    // before the new scan starts.
    SetAbacusDropdownMacs({});
    UpdateView();
    LocalScanManager::Scan();
}

void SchoolAbacusPanel::CloseAbacus() const
{
    // While a lesson is on, closing leads back to the menu panel; with `NO_LESSON()` the menu's
    // whole window closes too.
    if (auto* menu = Singleton<ILessonMenu>::I())
        menu->ShowMenuPanel(!Session::NO_LESSON());
    if (Session::NO_LESSON())
        menuLeanWindow->Close();
    SetActive(false);
}

void SchoolAbacusPanel::OnScan()
{
    LocalScanManager::Reset();
    // After the reset this drops the found devices from the list, leaving the saved ones until the
    // scan reports again.
    UpdateView();
    LocalScanManager::Scan();
}

void SchoolAbacusPanel::AddAbacus() const
{
    // Setup is not started during a lesson; the student gets the notice instead.
    if (const auto* lesson = Singleton<ILessonPlayer>::I(); lesson && lesson->IsInLesson()) {
        SetActive(false);
        leaveLessonBan.SetActive(true);
        return;
    }
    EKConfig::SetEKelintaOn(true);
    ISetupWizard::Open();
    menuLeanWindow->Close();
}

void SchoolAbacusPanel::RemoveAbNumAndMac()
{
    DebugEx::Log("remove abNum and Mac");
    // Copied, because the selection points into `_devices`, which is rebuilt below.
    const QString mac = SelectedDevice() ? SelectedDevice()->MAC : QString();
    if (_devices.empty())
        EKelintasDB::DeleteAllEKelintas();
    if (mac.isEmpty())
        return;
    // Both the table and the scan cache must forget the device before the list is rebuilt, or it
    // would come back on this or a later refresh.
    EKelintasDB::DeleteEKelinta(mac);
    LocalScanManager::DeleteFromCache(mac);
    SetAbacusDropdownMacs({});
    SetHeaderAbacusText();
    Release(mac);
}

void SchoolAbacusPanel::UpdateView()
{
    SetAbacusDropdownMacs(LocalScanManager::GetAllMacStrings());
}

void SchoolAbacusPanel::UpdateLanguage()
{
    // A closed panel can skip this, since `Show` composes the header and options afresh.
    if (!IsActiveAndEnabled())
        return;
    SetHeaderAbacusText();
    UpdateView();
}

void SchoolAbacusPanel::SetHeaderAbacusText() const
{
    const auto device = EKConfig::LastConfig();
    // Trimming removes the leading space when the device has no number, leaving just "(MAC)".
    abacusHeaderText->SetText(
        Lang::Text("AbacusText") + ": " +
        (device ? (device->number + " (" + device->mac + ')').trimmed() : Lang::Text("NotSelected")));
}

void SchoolAbacusPanel::SetAbacusDropdownMacs(const std::vector<std::shared_ptr<ScanResult>>& found)
{
    _devices = WithSavedDevices(found);
    QStringList options{Lang::Text("NotSelected")};
    QStringList icons{QString()};
    int chosen = 0;
    for (const ScanResult& device : _devices) {
        // The size is taken before this device is added, so it equals its option index: for the
        // second device it is 2.
        if (device.MAC == EKConfig::LastMAC())
            chosen = static_cast<int>(options.size());
        options << device.GetName();
        icons << (device.FromConfig ? QString() : onlineIcon);
    }
    // Unchanged options are left alone, so a refresh during a scan does not fold up a list the
    // student has open.
    if (options != dropdown->Options()) {
        dropdown->SetExpanded(false);
        dropdown->SetOptions(options);
    }
    SetOptionIcons(icons);
    // Silent, so that a refresh does not count as a choice by the student.
    dropdown->SetValueWithoutNotify(chosen);
    // A sole device is chosen for the student. This one does notify, so it is saved and selected
    // like a manual choice.
    if (chosen == 0 && _devices.size() == 1)
        dropdown->SetValue(1);
}

const ScanResult* SchoolAbacusPanel::SelectedDevice() const
{
    return dropdown->Value() > 0 ? &_devices.at(dropdown->Value() - 1) : nullptr;
}

void SchoolAbacusPanel::DropDownSelected()
{
    // Read before the selection changes, since the old device is released at the end.
    const QString previous = EKConfig::LastMAC();
    const ScanResult* device = SelectedDevice();
    if (!device) {
        EKConfig::DeleteLastConfig();
        EKConfig::SetEKelintaOn(false);
        // The switch is set silently, as the setting has just been stored.
        TurnAbacusToggle(false);
    } else if (device->MAC == previous) {
        // Choosing the same device again must not release it.
        return;
    } else {
        // A device known only from the scan gets its row before it becomes the selected one.
        if (!EKelintasDB::GetEkelinta(device->MAC))
            EKelintasDB::SaveNewEA(device->MAC, device->Number, device->Ip);
        EKConfig::UpdateLastConfig(device->MAC);
        if (EKConfig::EKelintaOn())
            EKScanner::ForceScanAll();
    }
    SetHeaderAbacusText();
    Release(previous);
}

void SchoolAbacusPanel::AbacusOnOffToggle(bool isOn) const
{
    // The setting is kept even with no device selected; only connecting and logging out need one.
    EKConfig::SetEKelintaOn(isOn);
    if (!EKConfig::LastConfig())
        return;
    if (isOn)
        EKScanner::ForceScanAll();
    else if (EKManager::I())
        EKManager::I()->LogoutAll();
}

void SchoolAbacusPanel::OnScanChanged(bool isScanning)
{
    constexpr float SecondsPerTurn = 1.2f;
    // Each change starts from a still icon at 0 degrees, so repeated scan events never stack two
    // spins.
    _spin.Kill();
    SetRefreshAngle(0.0f);
    if (isScanning && IsActiveAndEnabled()) {
        _spin = Tween::Value(this, 0.0f, 360.0f, SecondsPerTurn, [this](float angle) { SetRefreshAngle(angle); });
        // Linear, so that the turn does not slow down at each passage from 360 back to 0.
        _spin.Ease(QEasingCurve::Linear).Loops(Tween::Forever).InRealTime();
    }
}

} // namespace MyScripts
