import QtQuick
import Vandelix.Engine
import Vandelix.Setup

// What the camera sees, with a frame to aim at a code.
Patch {
    readonly property alias reader: reader

    color: Theme.night

    QrCodeWebCamRead { id: reader; rawImage: view }

    Icon { anchors.centerIn: parent; name: "camera"; size: 72; color: Theme.faded(Theme.white, 0.4) }
    Picture { id: view; anchors { fill: parent; margins: 10 } }
    Patch {
        anchors.centerIn: parent
        width: height
        height: Math.min(parent.width, parent.height) * 0.8
        color: "transparent"
        border { width: 5; color: Theme.sun }
    }
}
