import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Section {
    objectName: "AbacusPanel"
    titleKey: "TeacherAbacuses"
    tools: [
        QuietButton { id: remove; objectName: "DeleteSelected"; icon: "trash"; key: "TeacherDelete"; color: Theme.berry },
        QuietButton { id: off; objectName: "PowerOff"; icon: "power"; key: "TeacherPowerOff" },
        QuietButton { id: add; objectName: "AddAbacus"; icon: "plus"; key: "TeacherAdd"; color: Theme.teal }
    ]

    AbacusPanel {
        id: panel

        addAbacusBtn: add
        offAbacusBtn: off
        deleteSelectedAbacusBtn: remove
        contentPanel: table
        content: list.column
        abacusPref: AbacusRow {}
        setupUiParent: wizard
    }
    Item {
        id: table

        anchors { fill: parent; topMargin: 64 }

        Item {
            width: parent.width
            height: 56
            visible: !note.visible

            CheckBox { objectName: "SelectAll"; x: 6; height: 56; onToggled: on => panel.OnSelectAll(on) }
            HeadCell { x: 112; width: 240; text: "MAC" }
            HeadCell { x: 372; width: 110; key: "TeacherCode" }
            HeadCell { x: 492; width: 130; key: "TeacherSticker" }
        }
        ScrollArea { id: list; anchors { fill: parent; topMargin: 58; rightMargin: -14 } spacing: 6 }
        EmptyNote { id: note; visible: list.column.children.length === 0; icon: "abacus"; key: "TeacherNoAbacuses" }
    }
    Item { id: wizard; anchors { fill: parent; margins: -24 } }
}
