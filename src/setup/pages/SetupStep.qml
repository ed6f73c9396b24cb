import QtQuick
import Vandelix.Engine

// One instruction, behind its number or an icon.
Item {
    id: step

    property int number
    property alias icon: icon.name
    property alias key: label.key
    property alias size: label.size
    property alias color: badge.color

    width: parent.width
    height: Math.max(badge.height, label.implicitHeight)

    Patch {
        id: badge

        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        color: Theme.teal

        Label { anchors.fill: parent; text: step.number || ""; color: Theme.white }
        Icon { id: icon; anchors.centerIn: parent; size: 28; color: Theme.white }
    }
    Label {
        id: label

        anchors { left: badge.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
        size: 22
        horizontalAlignment: Text.AlignLeft
    }
}
