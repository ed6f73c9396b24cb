import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    id: view

    objectName: "StatPanel"
    titleKey: "TeacherStatistics"
    hasBack: true

    StatPanel { backButton: view.backButton; content: list.column; statNotReadyTxt: note; studPref: StudentRow {} }
    ScrollArea { id: list; anchors { fill: parent; topMargin: 76; rightMargin: -14 } }
    EmptyNote { id: note; icon: "chart"; key: "TeacherNoStatistics" }
}
