import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App
import Vandelix.Abacus

// The classroom in 3D. The scene adds the writing on the chalk board, and whatever else its edition needs.
WorldView {
    readonly property alias abacus: abacus.controller
    readonly property alias sceneCamera: sceneCamera
    readonly property alias teacherPlace: teacherPlace
    property alias abacusClock: abacus.clock
    // Nodes on the slate, about its middle. It is 3.3 by 1.6 metres.
    property alias board: slate.data
    property alias schoolBoard: room.schoolBoard

    objectName: "Classroom"
    anchors.fill: parent
    background: Theme.paperShade
    camera: WorldCamera {
        objectName: "MainCamera"
        position: overall.position
        rotation: overall.rotation
        viewAngle: 32
        // Narrower screens see more floor and wall, so no place needs a second pose for them.
        framedAspect: 16 / 9

        SceneCamera {
            id: sceneCamera
            cameraPlaces: [
                Framing { wide: overall },
                Framing { wide: overall },
                Framing { wide: atBoard },
                Framing { wide: atHands },
                Framing { wide: atAbacus },
                Framing { wide: atAbacus },
                Framing { wide: overall },
                Framing { wide: overall },
                Framing { wide: atHands }
            ]
        }
    }

    Viewpoint { id: overall; position: Qt.vector3d(0, 2.2, 6.9); target: Qt.vector3d(0, 1.3, -1) }
    // Far enough back for the grandpa to stand between the board and the number pad, which takes the right fifth.
    Viewpoint { id: atBoard; position: Qt.vector3d(1.25, 2.15, 4.6); target: Qt.vector3d(1.25, 2.15, -3) }
    Viewpoint { id: atHands; position: Qt.vector3d(-0.44, 2.27, 2.45); target: Qt.vector3d(-0.44, 0.96, 0.92) }
    // Takes in the caption above the abacus.
    Viewpoint { id: atAbacus; position: Qt.vector3d(-0.6, 2.3, 2.55); target: Qt.vector3d(-0.6, 1.06, 0.8) }

    RoomController {
        id: room
        abacusAnimator: hands.animator
        teacherPlace: teacherPlace
        exitTapestryBtn: leaveLessons
        deskText: deskText
    }

    GltfModel { source: "Classroom" }
    Node { id: slate; objectName: "Slate"; position: Qt.vector3d(-0.6, 2.05, -2.94) }
    Node { id: teacherPlace; position: Qt.vector3d(2.15, 0, -0.8); eulerRotation.y: -16 }

    Abacus {
        id: abacus
        position: Qt.vector3d(-0.6, 0.66, 1.1)
        tilt: 40

        AbacusHands { id: hands; abacus: abacus.controller }
    }

    WorldPanel {
        position: Qt.vector3d(-0.6, 0.4, 1.26)
        width: 510
        height: 66
        metres: 1.7

        Patch { anchors.fill: parent; color: Theme.paper; visible: deskText.text !== "" }
        Label { id: deskText; objectName: "DeskText"; anchors { fill: parent; margins: 6 } size: Theme.textHeading }
    }

    WorldPanel {
        position: Qt.vector3d(-3.02, 1.93, -2.93)
        width: 64
        height: 68
        metres: 0.48

        RoundButton { objectName: "ExitSchool"; icon: "exit"; visible: !leaveLessons.visible; onClicked: room.ExitSchool() }
        RoundButton { id: leaveLessons; objectName: "ExitTapestry"; icon: "exit"; visible: false }
    }
}
