import QtQuick
import QtQuick3D
import Vandelix.Abacus
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

// The pupil's own abacus, on the floor below the answer board, and the field that the number pad writes into.
// The origin is on the floor under the board's middle.
Node {
    id: desk

    // The field then stands beside the factor, and otherwise on the board.
    property bool multiplying
    readonly property alias abacus: abacus.controller
    readonly property alias answer: answer
    readonly property alias atBeads: atBeads
    readonly property alias atProduct: atProduct

    objectName: "HomeworkDesk"
    visible: false

    Viewpoint { id: atBeads; position: "0, 0.95, 2.85"; target: "0, 0.5, 0.3" }
    // Leaves the right fifth to the number pad. A nearly square screen, which sees more above and below, looks further
    // down, so that the empty foot of the board above the factor does not fill its top third.
    Framing { id: atProduct; wide: productWide; square: productSquare }
    Viewpoint { id: productWide; position: "0.02, 1, 3.4"; target: "0.02, 0.6, 0.3" }
    Viewpoint { id: productSquare; position: "0.02, 1, 3.4"; target: "0.02, 0.36, 0.3" }

    Abacus {
        id: abacus
        position: "0, 0.02, 0.4"
        scale: "1.12, 1.12, 1.12"
        controller.timerView: clock.view
        clock: RoomClock { id: clock }
    }

    WorldPanel {
        position: desk.multiplying ? Qt.vector3d(0.57, 0.93, 0.25) : Qt.vector3d(0.305, 1.997, 0.05)
        width: 436
        height: 210
        metres: desk.multiplying ? 0.44 : 2.295

        Field {
            id: answer
            objectName: "HomeworkAnswer"
            anchors.fill: parent
            visible: false
            opacity: 1
            // The keyboard reaches it through the keys of the pad.
            readOnly: true
            characterLimit: 8
            color: Theme.teal
            size: Math.min(160, 600 / Math.max(1, text.length))
            horizontalAlignment: Text.AlignHCenter
            placeholderText: "?"
            framed: false

            Patch { z: -1; anchors.fill: parent; radius: Theme.cardRadius; color: Theme.white; border { width: 6; color: Theme.teal } }
            Label { x: -width; y: -14; width: 160; height: parent.height; visible: desk.multiplying; text: "="; size: 170 }
        }
    }
}
