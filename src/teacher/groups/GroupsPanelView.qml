import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    objectName: "GroupsPanel"
    titleKey: "TeacherGroups"
    tools: QuietButton { objectName: "AddGroup"; icon: "plus"; key: "TeacherNewGroup"; color: Theme.teal; onClicked: panel.AddGroup() }

    GroupsPanel { id: panel; content: list.column; prefUIgroup: GroupRow {} }
    ScrollArea { id: list; anchors { fill: parent; topMargin: 76; rightMargin: -14 } }
    EmptyNote { visible: list.column.children.length === 0; icon: "users"; key: "TeacherNoGroups" }
}
