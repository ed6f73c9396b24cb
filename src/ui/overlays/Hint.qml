import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// A speech bubble that points at the item it is declared in, from above or from below.
Item {
    id: root

    property alias key: label.key
    property alias showOnce: hint.showOnce
    property bool below: false
    // Moves the bubble sideways, away from the screen's edge.
    property real shift: 0

    anchors.fill: parent
    z: 10

    UIHint { id: hint; hint: bubble }

    Patch {
        id: bubble

        objectName: "Hint"
        x: (root.width - width) / 2 + root.shift
        y: root.below ? root.height + 16 : -height - 16
        width: label.width + 36
        height: label.implicitWidth > label.width ? 72 : 48
        visible: false
        color: Theme.sun

        Rectangle {
            x: (bubble.width - width) / 2 - root.shift
            y: (root.below ? 0 : bubble.height) - height / 2
            width: 18
            height: 18
            radius: 3
            rotation: 45
            color: bubble.color
        }
        Label { id: label; x: 18; y: 4; width: Math.min(implicitWidth, 320); height: parent.height - 8; size: Theme.textSmall }
    }
}
