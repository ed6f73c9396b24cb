import QtQuick
import Vandelix.Engine
import Vandelix.Ui
import Vandelix.Teacher

Item {
    component Choice: Dropdown { anchors.fill: parent; size: 20; DropdownEx {} }

    anchors.fill: parent

    GroupWind {
        id: window

        intervalCalendar: calendar.calendar
        inputValidator: checks
        startDateInputField: date
        nameInputField: name
        titleInp: name
        priceInputField: price
        themeInp: topic
        typeGroupDrop: kind
        officeDropdown: office
        dayWeekDrop: day
        ageDrop: age
        hoursDrop: hours
        minutesDrop: minutes
        timeDrop: duration
        digitsDrop: digits
    }
    InputChecker { id: nameCheck; inputField: name; warningImage: nameMark }
    InputChecker { id: kindCheck; richDropdown: kind; warningImage: kindMark }
    InputValidator { id: checks; inputCheckers: [nameCheck, kindCheck] }
    FormDialog {
        objectName: "GroupWind"
        cardWidth: 1120
        cardHeight: 640
        titleKey: window.editing ? "TeacherCopyGroup" : "TeacherNewGroup"
        yesButton { key: "TeacherSave"; onClicked: window.SaveChanges() }

        HeadCell { x: 6; width: 230; height: 26; key: "TeacherCourseStart" }
        Cell { id: date; objectName: "StartDate"; x: 244; width: 150; height: 26; size: 20; horizontalAlignment: Text.AlignRight }
        CalendarView { id: calendar; y: 28; width: 400; height: 434; onSelectionChanged: window.UpdateDate() }
        Flow {
            x: 424
            width: 640
            spacing: 8

            Captioned {
                width: 640; key: "TeacherGroupName"
                Field { id: name; objectName: "Name"; anchors.fill: parent; characterLimit: 60; RequiredMark { id: nameMark } }
            }
            Captioned { width: 316; key: "TeacherStatus"; Choice { id: kind; objectName: "Kind"; RequiredMark { id: kindMark } } }
            Captioned { width: 316; key: "TeacherOffice"; Choice { id: office; objectName: "Office" } }
            Captioned { width: 316; key: "TeacherDay"; Choice { id: day; objectName: "Day" } }
            Captioned { width: 154; key: "TeacherHour"; Choice { id: hours; objectName: "Hours" } }
            Captioned { width: 154; key: "TeacherMinutes"; Choice { id: minutes; objectName: "Minutes" } }
            Captioned { width: 316; key: "TeacherAge"; Choice { id: age } }
            Captioned { width: 154; key: "TeacherDuration"; Choice { id: duration } }
            Captioned {
                width: 154; key: "TeacherPrice"
                Field { id: price; objectName: "Price"; anchors.fill: parent; contentType: FieldBase.Decimal }
            }
            Captioned { width: 316; visible: window.editing; key: "TeacherTopic"; Field { id: topic; objectName: "Topic"; anchors.fill: parent } }
            Captioned { width: 316; visible: window.editing; key: "TeacherDigits"; Choice { id: digits; objectName: "Digits" } }
        }
    }
}
