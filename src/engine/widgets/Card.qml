import QtQuick
import Vandelix.Engine

// A sheet of paper in a wooden rim: the ground of panels and dialogs.
SurfaceBase {
    id: card

    property real radius: Theme.cardRadius
    property color rim: Theme.wood
    property real rimWidth: 5

    Rectangle {
        y: card.height - height + 8
        width: card.width
        height: Math.min(card.height, 2 * card.radius + 16)
        radius: card.radius
        color: Qt.darker(card.rim, 1.35)
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border { color: card.rim; width: card.rimWidth }
    }
}
