import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Ui

KitPage {
    component Picker: KitCard {
        property alias oneClickMode: calendar.oneClickMode
        property alias startsOnSunday: calendar.startsOnSunday
        property alias prompt: calendar.prompt

        CalendarView {
            id: calendar

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 480)
            height: Math.min(parent.height - 36, 520)
        }
        Label {
            objectName: "Selection"
            anchors { top: calendar.bottom; topMargin: 12 }
            width: parent.width
            text: calendar.monthView.selectionText
        }
    }

    columns: 2

    Picker { objectName: "DayPicker"; titleText: "A day"; prompt: "Tap the title to page by years" }
    Picker {
        objectName: "IntervalPicker"
        titleText: "An interval"
        accent: Theme.plum
        oneClickMode: false
        startsOnSunday: true
        prompt: "Hold a day and drag; tap twice to clear"
    }
}
