/*
 * Shows a group's pupils as rows and starts the lesson with those who take part. UpdateStudents
 * picks the group and gets its pupils, BuildRows turns them and the guests into UIStudent rows,
 * and events from the socket and the devices then update those rows in place. OnFrame recomputes
 * from the rows whether the class is ready, so no event has to report it. The rows are raw
 * pointers to children of content, which is why they are destroyed and forgotten together.
 */
#include "teacher/lesson/PreGamePanel.h"

#include "app/scenes/GameHelper.h"
#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "net/api/UserApi.h"
#include "net/testing/TestHelper.h"
#include "teacher/groups/AddGuestWind.h"
#include "teacher/groups/UIStudent.h"
#include "teacher/lesson/EndLessonWind.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/lesson/SetAbacusToStudWind.h"
#include "teacher/reports/DeviceReports.h"
#include "teacher/results/StatGamePanel.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/screens/Rows.h"
#include "teacher/socket/WSApiEventsHandler.h"
#include "ui/dialogs/UIConfirmPanel.h"

namespace Quillon {
namespace {

bool TakesPart(const UIStudent* row)
{
    return row->IsInClass() || row->IsOnline;
}

} // namespace

void PreGamePanel::OnCreate()
{
    startGameBtn->onClick.Subscribe(this, &PreGamePanel::OnStartButton);
    endLessonButton->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenWindow<EndLessonWind>(true); });

    using Socket = Api::WSApiEventsHandler;
    Socket::connectedStudentCall.Subscribe(this, &PreGamePanel::UpdateOnlineStatus);
    Socket::disconnectedStudentCall.Subscribe(this, &PreGamePanel::UpdateOnlineStatus);
    Socket::recievedStatusEACall.Subscribe(this, &PreGamePanel::SetAbacusStatus);
    Socket::recievedResultCall.Subscribe(Singleton<StatGamePanel>::I(), &StatGamePanel::SetResultData);
    EKManager::I()->OnConnectionChanged.Subscribe(this, [this](EKelinta& device, bool) {
        for (UIStudent* row : uiStudents) {
            if (row->MAC() == device.MAC())
                row->CheckAndActiveBatteryAndWiFi();
        }
    });
}

void PreGamePanel::Open()
{
    Panel::Open();
    // Dropped first so that opening an already open panel does not leave two subscriptions.
    EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
    EKManager::I()->OnGetBatteryAndWiFi.Subscribe(this, &PreGamePanel::BatteryAndWiFiCallback);
}

void PreGamePanel::Close()
{
    Panel::Close();
    EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
}

void PreGamePanel::OnFrame()
{
    SetReady(IsClassReady());
    startGameBtn->SetInteractable(TestHelper::IsBuildTest() || Ready());
    endLessonButton->SetActive(LessonManager::I()->IsLessonActive(group));
}

bool PreGamePanel::IsClassReady() const
{
    const auto isReady = [](const UIStudent* row) {
        // An absent pupil holds nobody up, and one who is online needs no device here.
        return !TakesPart(row) || row->IsOnline || row->IsEKelintaConnected();
    };
    // The any_of test is needed because all_of alone is true for an empty list or one with
    // everyone absent.
    return std::ranges::any_of(uiStudents, TakesPart) && std::ranges::all_of(uiStudents, isReady);
}

void PreGamePanel::OnStartButton()
{
    const LessonManager& lessons = *LessonManager::I();
    // Starting would drop a lesson that another group is running, so that case asks first. A
    // running lesson of this same group keeps its clock and needs no question.
    if (lessons.IsActive() && !lessons.IsLessonActive(group)) {
        UIConfirmPanel::Ask(
            {this, &PreGamePanel::StartLesson}, [] {}, Lang::Text("EndOthersLessonConfirm"),
            Lang::Text("YesButtonText"));
    } else {
        StartLesson();
    }
}

void PreGamePanel::StartLesson() const
{
    LessonManager::I()->StartLesson(group, GetActiveStudents());
}

void PreGamePanel::UpdateStudents(const GroupPtr& shown)
{
    group = shown;
    textGroupHeader->SetText(group->Title() + '\n' + group->GetDayOfWeek() + ' ' + group->lesson_time);
    LessonManager::I()->SetAciveGroup(group);
    RemoveRows();
    DebugEx::Log(QString("Id group: %1").arg(group->GroupId()));

    // Ends the wait for the previous group's reply, which could otherwise fill this list with the
    // wrong pupils.
    _request.Renew();
    _students.reset();
    // A group with a positive dbId is built at once from an empty list plus what GetWithGuests
    // adds; others wait for the reply, which may also bring no list.
    if (group->dbId > 0)
        BuildRows(std::nullopt);
    else
        UserApi::GetStudents(group->id, {_request, [this](const std::optional<StudentList>& all) { BuildRows(all); }});
}

void PreGamePanel::UpdateView()
{
    if (group)
        BuildRows(_students);
}

void PreGamePanel::BuildRows(const std::optional<StudentList>& students)
{
    _students = students;
    RemoveRows();

    const LessonManager& lessons = *LessonManager::I();
    for (const StudentPtr& student : QuorApp::GetWithGuests(*group, _students.value_or(StudentList()))) {
        // Recomputed on each rebuild: a pupil counts as present only when this group's running
        // lesson already includes them. It must precede AddStudentRow, which copies the flag into
        // the row's toggle.
        student->IsInClass = lessons.IsLessonActive(group) &&
                             std::ranges::count(lessons.GetStudents(), student->UserId(), &Student::UserId) > 0;
        student->groupId = group->GroupId();
        if (student->status == 0)
            AddStudentRow(student);
    }
    GameHelper::UpdateTextLanguage(content);
    UpdateOnlineStatus();
}

void PreGamePanel::AddStudentRow(const StudentPtr& student)
{
    UIStudent* row = uiStudents.emplace_back(AddRow<UIStudent>(studClassPref, content));
    // The size is taken after the row was added, so numbering starts at 1 and never passes the 0
    // that SetValues ignores.
    row->SetStudent(student, static_cast<int>(uiStudents.size()));
    row->SetEventOnButton({row, [row] {
                               auto* window = QuorUIManager::I()->GetWindow<SetAbacusToStudWind>();
                               window->SetCurrentUIStudent(row);
                               QuorUIManager::I()->OpenWindow(*window);
                           }});
}

void PreGamePanel::RemoveRows()
{
    TransformEx::DestroyAllChildren(content);
    uiStudents.clear();
}

StudentList PreGamePanel::GetStudents() const
{
    StudentList students;
    std::ranges::transform(uiStudents, std::back_inserter(students), &UIStudent::student);
    return students;
}

StudentList PreGamePanel::GetActiveStudents() const
{
    StudentList students;
    for (const UIStudent* row : uiStudents) {
        if (TakesPart(row))
            students.push_back(row->student);
    }
    return students;
}

void PreGamePanel::AddGuest()
{
    QuorUIManager::I()->OpenWindow<AddGuestWind>(true)->Init(group);
}

void PreGamePanel::AssignAll()
{
    QStringList free = EKManager::I()->GetConnectedAllMacs();
    // Devices held by absent pupils are taken out as well, so what remains is held by no row.
    for (const UIStudent* row : uiStudents)
        free.removeAll(row->MAC());

    for (UIStudent* row : uiStudents) {
        // With two devices free and three present pupils without one, the first two in list order
        // get them and the third goes without.
        if (row->IsInClass() && row->MAC().isEmpty() && !free.isEmpty()) {
            // The loan is entered first, because the refresh reads it to set the row's MAC.
            LessonManager::I()->lentDevices.insert(row->Id(), free.takeFirst());
            row->CheckAndActiveBatteryAndWiFi();
        }
    }
}

void PreGamePanel::BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel)
{
    for (UIStudent* row : uiStudents) {
        if (!row->MAC().isEmpty() && row->MAC() == device.MAC())
            row->SetBatteryAndWiFiCallback(batteryLevel, wifiLevel);
    }
}

void PreGamePanel::UpdateOnlineStatus()
{
    for (UIStudent* row : uiStudents)
        row->SetConnectedStatus(QuorApp::CheckOnline(row->Id()));
}

void PreGamePanel::SetAbacusStatus(const QString& data)
{
    // Data that does not parse is ignored, as is a pupil who has no row here.
    const auto info = AbacusInfoResponce::Parse(data);
    if (!info)
        return;
    if (const auto row = std::ranges::find(uiStudents, info->StudentID, &UIStudent::Id); row != uiStudents.end())
        (*row)->SetAbacusInfo(*info);
}

} // namespace Quillon
