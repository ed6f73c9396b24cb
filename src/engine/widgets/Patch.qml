import QtQuick
import Vandelix.Engine

// A flat rounded area within a card: a row, a badge, a well. Presses pass through it.
SurfaceBase {
    id: patch

    property alias radius: shape.radius
    property alias border: shape.border

    color: Theme.paperShade
    blocking: false

    Rectangle {
        id: shape

        anchors.fill: parent
        radius: Theme.radius
        color: patch.color
    }
}
