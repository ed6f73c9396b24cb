import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    objectName: "StatGamePanel"
    titleKey: panel.isEndLesson ? "TeacherLessonResults" : "TeacherResults"

    StatGamePanel {
        id: panel

        statPref: ResultRow {}
        content: list.column
        endLessonBtn: end
        goBackToStudBtn: pupils
        startAgainBtn: again
        backButton: done
        endSequenceUi: exampleFooter
        endLessonUi: done
        startAgainButtonPanel: again
    }
    Item {
        y: 56
        width: parent.width
        height: 28

        HeadCell { x: 112; width: 300; key: "TeacherName" }
        HeadCell { x: parent.width - 770; width: 140; key: panel.isEndLesson ? "TeacherRight" : "TeacherAnswer" }
        HeadCell { x: parent.width - 620; width: 220; key: "TeacherMistakes" }
        HeadCell { x: parent.width - 386; width: 120; key: "TeacherActions" }
        HeadCell { x: parent.width - 256; width: 150; key: "TeacherSpeed" }
    }
    ScrollArea { id: list; anchors { fill: parent; topMargin: 86; bottomMargin: 74; rightMargin: -14 } spacing: 6 }
    Row {
        id: exampleFooter

        anchors.bottom: parent.bottom
        spacing: 12

        QuietButton { id: pupils; objectName: "ToPupils"; icon: "users"; key: "TeacherPupils" }
        QuietButton { id: end; objectName: "EndLesson"; icon: "flag"; key: "TeacherEndLesson" }
    }
    Button {
        id: again

        objectName: "NextExample"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 360
        icon: "forward"
        key: "TeacherNextExample"
        color: Theme.leaf
    }
    Button { id: done; objectName: "ToGroups"; anchors.fill: again; icon: "home"; key: "TeacherToGroups"; color: Theme.teal }
}
