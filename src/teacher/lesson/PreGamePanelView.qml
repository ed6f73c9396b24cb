import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    id: view

    property Label header

    objectName: "PreGamePanel"
    titleKey: "TeacherWhoIsHere"
    tools: [
        QuietButton { objectName: "AddGuest"; icon: "plus"; key: "TeacherAddGuest"; onClicked: panel.AddGuest() },
        QuietButton { objectName: "AssignAll"; icon: "abacus"; key: "TeacherAssignAll"; color: Theme.teal; onClicked: panel.AssignAll() }
    ]

    PreGamePanel {
        id: panel

        textGroupHeader: view.header
        endLessonButton: end
        startGameBtn: start
        content: list.column
        studClassPref: StudentRow { inClassList: true }
    }
    Item {
        y: 62
        width: parent.width
        height: 28
        visible: !note.visible

        HeadCell { x: 68; width: 300; key: "TeacherName" }
        HeadCell { x: parent.width - 710; width: 140; key: "TeacherPresent"; horizontalAlignment: Text.AlignHCenter }
        HeadCell { x: parent.width - 538; width: 300; key: "TeacherAbacus" }
    }
    ScrollArea { id: list; anchors { fill: parent; topMargin: 92; bottomMargin: 74; rightMargin: -14 } spacing: 6 }
    EmptyNote { id: note; visible: list.column.children.length === 0; icon: "user"; key: "TeacherNoPupils" }
    QuietButton { id: end; objectName: "EndLesson"; anchors.bottom: parent.bottom; visible: false; icon: "flag"; key: "TeacherEndLesson" }
    HeadCell {
        anchors { right: start.left; bottom: parent.bottom; rightMargin: 20 }
        width: 540
        height: 64
        visible: !panel.ready
        wrap: true
        key: "TeacherReadyHint"
        horizontalAlignment: Text.AlignRight
    }
    Button {
        id: start

        objectName: "StartLesson"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 320
        icon: "play"
        key: "StartButtonText"
        color: Theme.leaf
    }
}
