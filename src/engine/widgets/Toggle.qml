import QtQuick
import Vandelix.Engine

// A bead that slides along its rod, with a caption beside it.
ToggleBase {
    id: toggle

    property alias text: label.text
    property alias key: label.key
    property alias size: label.size
    property alias ink: label.color

    caption: label
    color: Theme.leaf
    implicitWidth: track.width + (label.text ? label.implicitWidth + 14 : 0)
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.45

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 42
        radius: 21
        color: toggle.checked ? toggle.color : Theme.line

        Rectangle {
            x: toggle.checked ? track.width - width - 4 : 4
            y: 4
            width: 34
            height: 34
            radius: 17
            color: Theme.white

            Icon {
                anchors.centerIn: parent
                visible: toggle.checked
                name: "check"
                size: 20
                color: toggle.color
            }
        }
    }
    Label {
        id: label

        anchors { fill: parent; leftMargin: track.width + 14 }
        horizontalAlignment: Text.AlignLeft
    }
}
