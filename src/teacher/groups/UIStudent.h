#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/store/Student.h"
#include "teacher/devices/DeviceRow.h"

class EKelinta;

namespace Quillon {

struct AbacusInfoResponce;

/// One pupil in any list of pupils. Whether they are present, and with which abacus, is kept in their record.
class UIStudent : public DeviceRow
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class UIStudentType { Simple = 0, Remote = 1, Class = 2 };
    Q_ENUM(UIStudentType)

    SCENE_VALUE(UIStudentType, uIStudentType, UIStudentType::Simple)
    SCENE_REF(Label, numStudent)
    SCENE_REF(Label, fName)
    SCENE_REF(Label, sName)
    SCENE_REF(Label, status)
    /// The device's sticker.
    SCENE_REF(Label, abacus)
    SCENE_REF(Label, connectStatusTxt)
    SCENE_REF(Button, butShow)
    SCENE_REF(Button, buttDelete)
    SCENE_REF(Button, addAbacusBtn)
    SCENE_REF(Toggle, inClassToggle)

public:
    /// Stands for no device.
    static inline const QString Unassigned = "Не назначено";
    static QString GetStatus(int stat);

    void SetStudent(const StudentPtr& item, int number);
    void SetValues(int number);
    void SetEventOnButton(const Action& action) { addAbacusBtn->onClick.Subscribe(action); }
    void ShowInfo();
    /// Only a guest can be deleted.
    Q_INVOKABLE void Delete();

    int Id() const { return student->UserId(); }
    bool IsInClass() const { return student->IsInClass; }
    void InClassToggle(bool isPresent) { student->IsInClass = isPresent; }
    void SetConnectedStatus(bool online);

    const QString& MAC() const { return student->Mac; }
    void SetMAC(const QString& mac);
    std::shared_ptr<EKelinta> ekelinta() const;
    bool IsEKelintaConnected() const;
    /// Looks the pupil's device up again: the one lent for the lesson, or else their own.
    void CheckAndActiveBatteryAndWiFi();
    void SetActiveBatteryAndWiFI(bool shown) const { ShowMarks(shown && !IsOnline); }
    void SetAbacusInfo(const AbacusInfoResponce& abacusInfo);
    void SetBatteryImage(int batteryLevel);

    StudentPtr student;
    /// Takes part through the classroom socket.
    bool IsOnline = false;

protected:
    void OnCreate() override;
};

} // namespace Quillon
