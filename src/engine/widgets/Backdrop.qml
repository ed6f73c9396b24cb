import QtQuick
import Vandelix.Engine

// Dims what lies behind a panel, and keeps presses from it.
SurfaceBase {
    id: backdrop

    anchors.fill: parent
    color: Theme.faded(Theme.night, 0.55)

    Rectangle {
        anchors.fill: parent
        color: backdrop.color
    }
}
