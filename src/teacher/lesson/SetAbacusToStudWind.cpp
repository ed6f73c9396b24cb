/*
 * Lets the teacher pick a connected device for the row handed over by SetCurrentUIStudent, which
 * has to be called before yes is pressed. OnYesClick clears loans, records the choice through
 * EKelintasDB, refreshes the row and then asks for a connection if the device has no link.
 */
#include "teacher/lesson/SetAbacusToStudWind.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKelintasDB.h"
#include "foundation/store/QuorApp.h"
#include "teacher/lesson/LessonManager.h"

namespace Quillon {

void SetAbacusToStudWind::OnCreate()
{
    noBtn->onClick.Subscribe(this, &SetAbacusToStudWind::Close);
    yesBtn->onClick.Subscribe(this, &SetAbacusToStudWind::OnYesClick);
    EKManager::I()->OnConnectionChanged.Subscribe(this, [this] {
        if (IsShowing())
            UpdateDropdown();
    });
}

void SetAbacusToStudWind::OnShowed()
{
    // Forgets the last choice, so the window opens on the first option.
    ekelintas.clear();
    UpdateDropdown();
}

void SetAbacusToStudWind::UpdateDropdown()
{
    // The choice stays with its device when others come and go.
    const QString chosen = ekelintas.value(dropdown->Value() - 1);
    ekelintas.clear();
    QStringList options{UIStudent::Unassigned};
    for (const auto& device : EKManager::I()->GetConnectedAll()) {
        if (!QuorApp::GetStudentByMac(device->MAC())) {
            ekelintas << device->MAC();
            options << device->Sticker();
        }
    }
    dropdown->SetOptions(options);
    // Option 0 has no MAC, hence the shift by one; a device that is gone gives -1 + 1 = 0, which
    // selects no device.
    dropdown->SetValue(static_cast<int>(ekelintas.indexOf(chosen)) + 1);
}

void SetAbacusToStudWind::OnYesClick()
{
    if (_currStudent) {
        const QString mac = ekelintas.value(dropdown->Value() - 1);
        // The pupil's own loan would outrank the new assignment, and a loan of this device to
        // somebody else would leave it with two holders.
        LessonManager::I()->lentDevices.removeIf(
            [&](const auto& loan) { return loan.key() == _currStudent->Id() || loan.value() == mac; });
        if (mac.isEmpty())
            EKelintasDB::UnAssignStudent(*_currStudent->student);
        else
            EKelintasDB::AssignToStudent(*_currStudent->student, mac);
        _currStudent->CheckAndActiveBatteryAndWiFi();
        ConnectByMac();
    }
    Close();
}

void SetAbacusToStudWind::ConnectByMac()
{
    if (!_currStudent || _currStudent->MAC().isEmpty())
        return;
    if (!_currStudent->ekelinta())
        EKManager::I()->ConnectByMac(_currStudent->MAC());
    _currStudent->CheckAndActiveBatteryAndWiFi();
}

} // namespace Quillon
