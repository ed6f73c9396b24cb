/*
 * Fills one pupil's row from the shared student record and keeps it in step with the device that
 * the pupil holds. SetStudent must come first, since Id, MAC and the presence methods dereference
 * the record; SetValues then writes names, presence and device state into the widgets. Device
 * state goes through CheckAndActiveBatteryAndWiFi, which picks the MAC, stores it in the record
 * and derives the marks from the link.
 */
#include "teacher/groups/UIStudent.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKelintasDB.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "teacher/groups/StudentWind.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/reports/DeviceReports.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

QString UIStudent::GetStatus(int stat)
{
    static const QStringList names{"Активный", "Заблокированный",  "Резерв",   "Архив",
                                   "Отпуск",   "Неподтвержденный", "Кандидат", "Выпускник"};
    return names.value(stat, "НЕТ статуса");
}

void UIStudent::OnCreate()
{
    butShow->onClick.Subscribe(this, &UIStudent::ShowInfo);
    inClassToggle->onValueChanged.Subscribe(this, &UIStudent::InClassToggle);
}

void UIStudent::SetStudent(const StudentPtr& item, int number)
{
    student = item;
    SetValues(number);
}

void UIStudent::SetValues(int number)
{
    if (!student) {
        DebugEx::LogError("student is null");
        return;
    }
    // Zero keeps the number that the row already shows.
    if (number != 0)
        numStudent->SetText(QString::number(number));
    if (student->isGuest) {
        fName->SetText(student->first_name + " (" + Lang::Text("GuestButtonText") + ')');
    } else if (uIStudentType == UIStudentType::Simple) {
        fName->SetText(student->first_name);
        sName->SetText(student->last_name);
    } else {
        fName->SetText(student->first_name + ' ' + student->last_name);
    }
    buttDelete->SetActive(student->isGuest);
    inClassToggle->SetOn(IsInClass());
    CheckAndActiveBatteryAndWiFi();
}

void UIStudent::ShowInfo()
{
    auto* window = QuorUIManager::I()->GetWindow<StudentWind>();
    window->leanWind->Open();
    window->SetValues(*student, status->Text());
}

void UIStudent::Delete()
{
    if (student->isGuest)
        QuorApp::DeleteGuest(student);
}

void UIStudent::SetConnectedStatus(bool online)
{
    // Set before the refresh, because SetActiveBatteryAndWiFI hides the marks of a pupil who is
    // online.
    IsOnline = online;
    CheckAndActiveBatteryAndWiFi();
    inClassToggle->SetActive(!online);
    addAbacusBtn->SetActive(!online);
    connectStatusTxt->SetText(online ? "Online" : "");
}

void UIStudent::SetMAC(const QString& mac)
{
    // The record holds an empty string for no device, so MAC().isEmpty() is the test for it.
    student->Mac = mac == Unassigned ? QString() : mac;
    abacus->SetText(EKelintasDB::GetSticker(mac));
}

std::shared_ptr<EKelinta> UIStudent::ekelinta() const
{
    return MAC().isEmpty() ? nullptr : EKManager::I()->GetByMac(MAC());
}

bool UIStudent::IsEKelintaConnected() const
{
    const auto link = ekelinta();
    return link && link->IsConnected();
}

void UIStudent::CheckAndActiveBatteryAndWiFi()
{
    const auto own = EKelintasDB::GetEkelintaForStudent(*student);
    // A loan outranks the pupil's own device; with neither, the MAC becomes empty. It is set
    // before the connection check, which looks the link up by that MAC.
    SetMAC(LessonManager::I()->lentDevices.value(Id(), own ? own->mac : QString()));

    const bool isConnected = IsEKelintaConnected();
    SetActiveBatteryAndWiFI(isConnected);
    // The dash marks a pupil whose device is not connected.
    status->SetText(isConnected || MAC().isEmpty() ? "" : "-");
}

void UIStudent::SetAbacusInfo(const AbacusInfoResponce& abacusInfo)
{
    status->SetActive(false);
    abacus->SetText(abacusInfo.msgMyState.MAC);
    SetBatteryImage(abacusInfo.msgMyState.BatteryLevel);
}

void UIStudent::SetBatteryImage(int batteryLevel)
{
    batteryImg->SetActive(true);
    // Levels up to 2 take image 0, 3 and 4 take image 1, and 5 takes image 2; a higher level
    // leaves the image as it was.
    if (batteryLevel <= 5)
        batteryImg->SetFile(batteryColors[batteryLevel <= 2 ? 0 : batteryLevel <= 4 ? 1 : 2]);
}

} // namespace Quillon
