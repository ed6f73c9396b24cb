import QtQuick
import Vandelix.Engine
import Vandelix.Lessons

Column {
    objectName: "Theme"
    width: parent ? parent.width : 0
    spacing: 8

    ThemeSettings {}
    ThemeItem { id: theme; themeTxt: title; contentLessons: lessons; lessonButton: LessonEntry {} }

    Button {
        width: parent.width
        height: 76
        color: Theme.plum
        onClicked: theme.SetActiveContent()

        Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "book"; size: 36; color: Theme.white }
        Label {
            id: title

            anchors { fill: parent; margins: 4; leftMargin: 76; rightMargin: 70 }
            size: 28
            color: Theme.white
            horizontalAlignment: Text.AlignLeft
        }
        Icon {
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            name: lessons.visible ? "chevron-up" : "chevron-down"
            color: Theme.white
        }
    }
    Column { id: lessons; x: 36; width: parent.width - 72; spacing: 8; bottomPadding: 8; visible: false }
}
