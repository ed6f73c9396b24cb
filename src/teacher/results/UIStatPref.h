#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Surface.h"
#include "teacher/devices/DeviceRow.h"
#include "teacher/results/Stat.h"

struct StatQUOR;

namespace Quillon {

/// One pupil's merged result.
class UIStatPref : public DeviceRow
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Surface, bgImage)
    SCENE_REF(Label, num)
    SCENE_REF(Label, studentName)
    SCENE_REF(Label, speed)
    SCENE_REF(Label, actions)
    SCENE_REF(Label, correct)
    SCENE_REF(Label, abacusStatus)
    SCENE_REF(Label, errors)
    SCENE_OBJECT(icons)
    SCENE_VALUE(QColor, correctColor, Theme::Leaf())
    SCENE_VALUE(QColor, errorColor, Theme::Berry())
    /// The row's colour again, for a sign that does not depend on telling red from green.
    VIEW_STATE(bool, marked, Marked, false)
    VIEW_STATE(bool, right, Right, false)

public:
    int UserId() const { return statObj->UserId(); }

    /// A pupil who has not answered.
    void SetValues(const Stat& currStat);
    void SetOnlineValues(const Stat& currStat, bool isEndLesson);
    void SetEkelintaValues(const Stat& currStat, bool isEndLesson);
    void SetValues(const StatQUOR& data, const QString& studName);
    void SetStudentName(const Student& student) { studentName->SetText(student.GetName()); }
    void SetColor(bool isCorrect);

    std::optional<Stat> statObj;

Q_SIGNALS:
    void viewChanged();
};

} // namespace Quillon
