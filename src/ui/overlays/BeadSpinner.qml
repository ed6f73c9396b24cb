import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// Says "wait": five beads are counted along a rod and back.
Item {
    id: spinner

    readonly property real beadWidth: height * 0.6

    implicitWidth: 320
    implicitHeight: 52

    Cycle { id: cycle; seconds: 2.4 }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: spinner.width
        height: spinner.height / 7
        radius: height / 2
        color: Theme.woodDark
    }
    Repeater {
        model: [Theme.berry, Theme.sun, Theme.leaf, Theme.sky, Theme.plum]

        Rectangle {
            required property int index
            required property color modelData
            // 0 at the left end, 1 at the right one; the beads go one after another.
            readonly property real share: Math.max(0, Math.min(1, (1 - Math.abs(2 * cycle.phase - 1)) * 3.4 - 0.2 - (4 - index) / 2))

            x: 8 + index * width + share * share * (3 - 2 * share) * (spinner.width - 16 - 5 * width)
            width: spinner.beadWidth
            height: spinner.height
            radius: width / 2
            color: modelData
            border { width: 2; color: Qt.darker(modelData, 1.15) }
        }
    }
}
