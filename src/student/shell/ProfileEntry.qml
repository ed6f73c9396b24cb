import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student

ToggleBase {
    id: entry

    // Its place in the list, which picks its colour.
    property int place
    readonly property bool sunk: pressed || profile.barred

    objectName: "ProfileEntry"
    width: parent ? parent.width : 0
    height: 88
    color: profile.barred ? Theme.inkSoft : [Theme.persimmon, Theme.teal, Theme.plum, Theme.leaf][place % 4]
    onToggled: profile.OnToggle()

    UIUserAuthToggle { id: profile; nameLabel: name }

    Patch { anchors { fill: parent; topMargin: 5 } color: Theme.line }
    Patch {
        y: entry.sunk ? 5 : 0
        width: entry.width
        height: entry.height - 5
        color: entry.sunk ? Theme.paperShade : Theme.white
        border { width: 3; color: entry.hovered ? entry.color : Theme.line }

        Medallion { x: 12; y: 10; width: 64; icon: "user"; color: entry.color; border.width: 0 }
        Label {
            id: name

            anchors { fill: parent; leftMargin: 92; rightMargin: 56 }
            size: 28
            wrap: false
            color: profile.barred ? Theme.inkSoft : Theme.ink
            horizontalAlignment: Text.AlignLeft
        }
        Icon {
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            name: profile.barred ? "lock" : "chevron-right"
            color: entry.color
        }
    }
}
