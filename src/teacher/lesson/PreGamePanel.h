#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/store/Group.h"
#include "foundation/store/StoreRoles.h"
#include "teacher/screens/PagePanel.h"

class EKelinta;

namespace Quillon {

class UIStudent;

/// The class list: who is present or online, and who has which abacus.
class PreGamePanel : public Panel, public IClassList
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, textGroupHeader)
    SCENE_REF(Button, endLessonButton)
    SCENE_REF(Button, startGameBtn)
    SCENE_TEMPLATE(studClassPref)
    SCENE_OBJECT(content)
    /// Somebody takes part, and everybody who does is online or has a connected device.
    VIEW_STATE(bool, ready, Ready, false)

public:
    void Open() override;
    void Close() override;

    void UpdateStudents(const GroupPtr& shown);
    /// Builds the rows again, from the pupils as last loaded and the guests.
    void UpdateView();
    const std::vector<UIStudent*>& GetAllStudents() const { return uiStudents; }
    StudentList GetStudents() const;
    /// Those who are present or online.
    StudentList GetActiveStudents() const;

    Q_INVOKABLE void AddGuest();
    /// Lends the free connected devices to those who are present without one.
    Q_INVOKABLE void AssignAll();

    void BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel);
    void UpdateOnlineStatus();
    void SetAbacusStatus(const QString& data);

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    StudentList GetClassStudents() const override { return GetStudents(); }
    void RebuildClassRows() override { UpdateView(); }

    void BuildRows(const std::optional<StudentList>& students);
    void AddStudentRow(const StudentPtr& student);
    void RemoveRows();
    bool IsClassReady() const;
    void OnStartButton();
    void StartLesson() const;

    GroupPtr group;
    /// Without the guests.
    std::optional<StudentList> _students;
    std::vector<UIStudent*> uiStudents;
    /// Owns the reply that is due.
    Lifetime _request;
};

} // namespace Quillon
