import QtQuick
import Vandelix.Engine

// A toggle as a box to tick; an exclusive one is round.
ToggleBase {
    id: toggle

    property alias text: label.text
    property alias key: label.key
    property alias size: label.size
    property alias ink: label.color

    caption: label
    color: Theme.leaf
    implicitWidth: label.text ? box.width + 14 + label.implicitWidth : Theme.touch
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.45

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        x: label.text ? 0 : (toggle.width - width) / 2
        width: 38
        height: 38
        radius: toggle.exclusive ? 19 : 11
        color: toggle.checked ? toggle.color : Theme.white
        border { width: 3; color: toggle.checked ? Qt.darker(toggle.color, 1.15) : Theme.line }

        Icon {
            anchors.centerIn: parent
            visible: toggle.checked
            name: "check"
            size: 24
            color: Theme.on(toggle.color)
        }
    }
    Label {
        id: label

        anchors { fill: parent; leftMargin: box.width + 14 }
        horizontalAlignment: Text.AlignLeft
    }
}
