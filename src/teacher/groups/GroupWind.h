#pragma once

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Field.h"
#include "foundation/store/Group.h"
#include "net/records/Office.h"
#include "teacher/screens/Window.h"
#include "ui/calendar/IntervalCalendar.h"
#include "ui/inputs/InputValidator.h"

namespace Quillon {

enum class GroupWindMode { Create = 0, Edit = 1 };

/// The form of a group. Saving always adds a group on this machine; the server's groups are only read.
class GroupWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Components::Calendars::IntervalCalendar, intervalCalendar)
    SCENE_REF(Utils::InputValidation::InputValidator, inputValidator)
    SCENE_REF(Label, startDateInputField)
    SCENE_REF(Field, nameInputField)
    SCENE_REF(Field, priceInputField)
    SCENE_REF(Field, titleInp)
    SCENE_REF(Field, themeInp)
    SCENE_REF(Dropdown, typeGroupDrop)
    SCENE_REF(Dropdown, officeDropdown)
    SCENE_REF(Dropdown, dayWeekDrop)
    SCENE_REF(Dropdown, ageDrop)
    SCENE_REF(Dropdown, hoursDrop)
    SCENE_REF(Dropdown, minutesDrop)
    SCENE_REF(Dropdown, timeDrop)
    SCENE_REF(Dropdown, digitsDrop)
    VIEW_STATE(bool, editing, Editing, false)

public:
    void Init(GroupWindMode mode);
    Q_INVOKABLE void UpdateDate();
    void UpdateOffices(const std::optional<std::vector<Office>>& offices);
    void SetValues(const Group& group);
    /// Gives every drop-down its own options again, and chooses the first.
    void Reset();

    Q_INVOKABLE void SaveChanges();
    void ResetFields();
    void OnGroupSave(bool ok);

Q_SIGNALS:
    void viewChanged();

private:
    std::vector<Office> cachedOffices;
    QDate _currentDate;
};

} // namespace Quillon
