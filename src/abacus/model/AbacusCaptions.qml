import QtQuick
import Vandelix.Engine
import Vandelix.Abacus

// What is written on the top bar of the abacus and above it. A unit is a millimetre.
Item {
    id: root

    // One figure or space for each rod.
    property string digits
    readonly property alias caption: caption
    readonly property alias factor: factor
    readonly property alias mode: mode
    readonly property alias repeatMark: repeatMark

    component Badge: Patch {
        y: 84
        width: 116
        height: width
        radius: width / 2
        border { color: Theme.paper; width: 7 }
        visible: false
    }

    component Sign: Label {
        y: 200 - height + 0.06 * size
        wrap: false

        Patch {
            z: -1
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -0.06 * parent.size
            width: parent.width + 56
            height: parent.height
            radius: 36
            color: Theme.paper
            border { color: Theme.wood; width: 7 }
            visible: parent.text !== ""
        }
    }

    Badge {
        color: Theme.teal

        Icon { id: mode; objectName: "GameModeImage"; anchors.centerIn: parent; size: 70; color: Theme.white }
    }

    Badge {
        id: repeatMark
        objectName: "RepeatMark"
        x: 128
        color: Theme.persimmon

        Icon { anchors.centerIn: parent; name: "refresh"; size: 66; color: Theme.white }
    }

    Sign {
        id: caption
        objectName: "DisplayText"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(260, Math.min(implicitWidth + 20, 780))
        height: 190
        size: 140
    }

    Sign {
        id: factor
        objectName: "FactorText"
        x: parent.width - width - 28
        width: 190
        height: 124
        size: 78
        color: Theme.plum
    }

    Repeater {
        model: AbacusLayout.rods

        Label {
            required property int index

            x: (root.width - width) / 2 + 1000 * AbacusLayout.rodX(index)
            y: root.height - height + 6
            width: 120
            height: 1000 * AbacusLayout.bar
            size: 64
            color: Theme.paper
            outline: Theme.woodDark
            text: root.digits.charAt(index).trim()
        }
    }
}
