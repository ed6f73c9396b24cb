import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of an IntervalCalendar. It takes any size from about 340 by 340.
Patch {
    id: view

    readonly property alias calendar: calendar
    readonly property alias monthView: month
    property bool oneClickMode: true
    property bool startsOnSunday: false
    property string prompt

    signal selectionChanged()

    component Week: Item {
        id: week

        property int row

        y: row * height
        width: parent.width
        height: parent.height / 6

        Repeater {
            model: 7

            DayCell { height: week.height; size: Math.min(24, week.height * 0.46) }
        }
    }

    objectName: "Calendar"
    implicitWidth: 400
    implicitHeight: 400
    blocking: true
    border { width: 3; color: Theme.line }

    IntervalCalendar {
        id: calendar

        m_BigMonthView: month
        m_UseSundayAsWeekStart: view.startsOnSunday
        m_InstructionText: instruction
        m_BottomPromptText: view.prompt
        followsLanguage: true
    }

    KitButton { id: earlier; objectName: "Earlier"; x: 10; y: 10; icon: "chevron-left" }
    KitButton { id: later; objectName: "Later"; x: view.width - width - 10; y: 10; icon: "chevron-right" }
    PointerArea {
        objectName: "Title"
        anchors { left: earlier.right; right: later.left; top: parent.top; margins: 6 }
        height: 64

        AnimatableButton { id: titleButton }
        Label { id: title; objectName: "MonthYear"; width: parent.width; size: 26; wrap: false }
        Label { id: miniMonth; objectName: "MiniMonth"; y: 42; width: parent.width; height: 22; size: Theme.textSmall }
    }

    Item {
        id: weekdays

        objectName: "Weekdays"
        x: days.x
        y: 74
        width: days.width
        height: 28

        Repeater {
            model: 7

            Label { height: 26; size: 16; wrap: false }
        }
        Rectangle { y: parent.height; width: parent.width; height: 2; radius: 1; color: Theme.paperShade }
    }

    PointerArea {
        id: days

        readonly property real markSize: Math.min(width / 7, height / 6) - 4

        objectName: "Days"
        anchors { fill: parent; margins: 10; topMargin: 108; bottomMargin: view.prompt ? 42 : 10 }

        BigMonthView {
            id: month

            oneClickMode: view.oneClickMode
            m_DayLines: [week1, week2, week3, week4, week5, week6]
            m_WeekLine: weekdays
            m_MultipleSelectorSampler: Rectangle { objectName: "Marker"; height: days.markSize; radius: height / 2 }
            m_MonthYearButton: titleButton
            m_LeftArrowButton: earlier.model
            m_RightArrowButton: later.model
            m_CurDaySelector: today
            m_OutOfRangeDayAlpha: 0.35
            m_MonthYearTitle: title
            m_MiniMonthText: miniMonth
            onSelectionChanged: view.selectionChanged()
        }
        Item {
            id: today

            property color color

            objectName: "Today"
            width: days.markSize
            height: width

            Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border { width: 3; color: today.color } }
        }
        Week { id: week1; row: 0 }
        Week { id: week2; row: 1 }
        Week { id: week3; row: 2 }
        Week { id: week4; row: 3 }
        Week { id: week5; row: 4 }
        Week { id: week6; row: 5 }
    }

    Label {
        id: instruction

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: 26
        size: 16
        color: Theme.inkSoft
    }
}
