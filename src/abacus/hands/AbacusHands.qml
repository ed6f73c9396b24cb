import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Abacus

// The demonstrating hands and their player. Declare it inside an Abacus, at the scene's own scale.
Node {
    id: root

    required property AbacusController abacus
    readonly property alias animator: animator

    // The origin lies over the hand's home rod. At rest the model waits outside and below it.
    component Arm: Node {
        id: arm

        required property bool isRight
        readonly property alias hand: hand
        readonly property alias model: model

        x: AbacusLayout.rodX(isRight ? AbacusLayout.rods - 1 : 0)

        Node {
            objectName: "Carrier"

            GltfModel {
                id: model
                name: source
                source: arm.isRight ? "RightHand" : "LeftHand"
                x: (arm.isRight ? 1 : -1) * AbacusLayout.handOffset.x
                y: -AbacusLayout.handOffset.y

                Animator {}
                Hand { id: hand; isRight: arm.isRight; finger: fingertip }
                ModelPart { id: fingertip; name: "IndexTip" }
            }
        }
    }

    Hands {
        id: pair
        leftHand: left.hand
        rightHand: right.hand
        abacus: root.abacus
        // Enough to reach the farthest rod before the fingers come down.
        speed: 4.4
        horizontalOffset: AbacusLayout.handOffset.x
        verticalOffset: AbacusLayout.handOffset.y
    }

    AbacusAnimator {
        id: animator
        abacusController: root.abacus
        hands: pair
        hideObjects: [left.model, right.model]
        timeShowAbacusResult: 3
        animationTimeScale: 0.75
    }

    Arm { id: left; isRight: false }
    Arm { id: right; isRight: true }
}
