import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    id: view

    objectName: "StudentsPanel"
    hasBack: true

    StudentsPanel { heading: view.heading; backButton: view.backButton; content: list.column; studPref: StudentRow {} }
    ScrollArea { id: list; anchors { fill: parent; topMargin: 76; rightMargin: -14 } }
    EmptyNote { visible: list.column.children.length === 0; icon: "user"; key: "TeacherNoPupils" }
}
