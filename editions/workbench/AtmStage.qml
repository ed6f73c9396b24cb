import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App

// An empty world for one ATM, far from the room's, which may be loaded too.
WorldView {
    property alias machine: spot.data

    anchors.fill: parent
    background: Theme.paperShade
    camera: WorldCamera {
        id: eye

        viewAngle: 32
        framedAspect: 16 / 9
        position: afar.wide.position
        eulerRotation: afar.wide.eulerRotation

        readonly property Framing afar: Framing { wide: Viewpoint { position: "98.5, 1.6, 4.5"; target: "100, 1.05, 0" } }

        SceneCamera { cameraPlaces: [eye.afar] }
    }

    Node { id: spot; x: 100 }
}
