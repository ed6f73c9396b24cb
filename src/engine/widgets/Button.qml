import QtQuick
import Vandelix.Engine

// A chunky key with a caption, an icon or both. `color: Theme.paperShade` makes it a quiet one.
ButtonBase {
    id: button

    property alias text: label.text
    property alias key: label.key
    property alias size: label.size
    property real radius: Theme.radius
    property real iconSize: Math.round(size * 1.25)
    property real iconRotation: 0
    property real padding: Math.min(22, height / 3)
    property color selectedColor: Theme.sun
    readonly property real depth: Math.min(6, height / 10)
    readonly property bool dimmed: !enabled && dimsWhenDisabled && tinted
    readonly property color ground: dimmed ? Qt.tint(Theme.paperShade, Theme.faded(color, 0.15))
                                           : selected ? selectedColor : color
    property color ink: !dimmed ? Theme.on(ground) : Theme.faded(Theme.inkSoft, 0.7)
    // What is declared inside moves with the face.
    default property alias content: face.data

    caption: label
    implicitWidth: Math.max(Theme.touch, label.implicitWidth + row.iconRoom + 44)
    implicitHeight: Theme.touch + 4

    Rectangle {
        anchors { fill: parent; topMargin: button.depth }
        radius: button.radius
        color: Qt.darker(button.ground, !button.dimmed ? 1.28 : 1.08)
    }
    Rectangle {
        id: face

        y: button.pressed && button.tinted ? button.depth - 1 : 0
        width: button.width
        height: button.height - button.depth
        radius: button.radius
        color: !button.tinted ? button.faceColor
                              : button.hovered && button.enabled ? Qt.lighter(button.ground, 1.06) : button.ground

        Item {
            id: row

            readonly property real iconRoom: !button.icon ? 0 : button.iconSize + (label.text ? 10 : 0)

            anchors.centerIn: parent
            width: iconRoom + label.width
            height: parent.height - 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: button.iconSize
                rotation: button.iconRotation
                color: button.ink
            }
            Label {
                id: label

                x: row.iconRoom
                width: Math.max(0, Math.min(implicitWidth, face.width - row.iconRoom - Math.min(button.padding, face.width / 8) * 2))
                height: parent.height
                color: button.ink
            }
        }
    }
}
