import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App
import Vandelix.Exercises

// An island in the sky, with a quick game at every stop along its road.
WorldView {
    component Stop: ModelPart {
        id: stop

        MapItem { id: item }
        Collider {
            onPointerClicked: item.OnClick()
            onPointerEntered: stop.glow = Qt.darker(Theme.ink, 1.2)
            onPointerExited: stop.glow = "black"
        }
    }

    anchors.fill: parent
    background: Theme.sky
    camera: WorldCamera {
        position: "0, 7.5, 12.9"
        eulerRotation.x: -29
        viewAngle: 30
        framedAspect: 16 / 9
    }

    GltfModel {
        source: "Map"

        // Turns about Y, with its clouds.
        ModelPart {
            name: "Sky"

            MapProgress {}
        }
        Stop { name: "Stop0" }
        Stop { name: "Stop1" }
        Stop { name: "Stop2" }
        Stop { name: "Stop3" }
        Stop { name: "Stop4" }
        Stop { name: "Stop5" }
        Stop { name: "Stop6" }
        Stop { name: "Stop7" }
    }
}
