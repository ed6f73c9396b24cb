import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Abacus

// The abacus on its stand, with its captions and its touch layer. The origin is on the table, under the frame.
Node {
    id: root

    // Degrees by which the frame leans back.
    property real tilt: 15
    readonly property alias controller: controller
    // Nodes in the plane of the rods, about the middle of the beam.
    default property alias attachments: attached.data
    // Items on the lower bar of the frame, which is 1160 by 64 units.
    property alias clock: clockPlace.data

    objectName: "Abacus"

    AbacusController {
        id: controller
        abacusColumns: [rod0.column, rod1.column, rod2.column, rod3.column, rod4.column, rod5.column, rod6.column]
        factorText: [captions.factor]
        displayText: captions.caption
        gameModeImage: captions.mode
        abacusSprite: "abacus"
        brainSprite: "brain"
        rText: captions.repeatMark
        abacusDisplays: [readout]
        abacusHelper: touch
        defaultMat: Theme.sun
        coloredMat: Theme.leaf
        errorMat: Theme.berry
        hintMat: Theme.sky
    }

    AbacusDigitsDisplay { id: readout; abacus: controller; enabled: false }

    // Leans about the frame's lower back edge.
    Node {
        z: AbacusLayout.back
        eulerRotation.x: -root.tilt

        Node {
            y: AbacusLayout.below
            z: -AbacusLayout.back

            GltfModel { source: "Abacus"; part: "Frame" }
            GltfModel {
                source: "Abacus"
                part: "Leg"
                y: AbacusLayout.above - AbacusLayout.bar
                z: AbacusLayout.back - 0.015
                eulerRotation.x: 2 * root.tilt
            }

            AbacusRod { id: rod0; index: 0 }
            AbacusRod { id: rod1; index: 1 }
            AbacusRod { id: rod2; index: 2 }
            AbacusRod { id: rod3; index: 3 }
            AbacusRod { id: rod4; index: 4 }
            AbacusRod { id: rod5; index: 5 }
            AbacusRod { id: rod6; index: 6 }

            Node {
                id: plane
                z: AbacusLayout.beadRadius / 2
                eulerRotation.x: -90

                Collider { layer: "AbacusPlane"; size: Qt.vector3d(20, 0.001, 20) }
            }

            // A little wider than the frame, for swipes that start beside it.
            WorldPanel {
                y: (AbacusLayout.above - AbacusLayout.below) / 2
                width: 1700
                height: 720
                metres: 1.7

                TouchLayer {
                    objectName: "AbacusTouch"
                    anchors.fill: parent

                    AbacusNew { id: touch; abacusController: controller; abacusPlane: plane }
                }
            }

            WorldPanel {
                y: AbacusLayout.above - AbacusLayout.bar + height / 2000
                z: 0.05
                width: 1360
                height: 310
                metres: 1.36

                AbacusCaptions { id: captions; anchors.fill: parent; digits: readout.digits }
            }

            WorldPanel {
                y: AbacusLayout.bar / 2 - AbacusLayout.below
                z: 0.05
                width: 1160
                height: 64
                metres: 1.16

                Item { id: clockPlace; anchors.fill: parent }
            }

            Node { id: attached }
        }
    }
}
