import QtQuick
import Vandelix.Engine
import Vandelix.Abacus

// The grandpa, 2.3 m tall with his topknot. The origin is between his feet.
GltfModel {
    source: "Dad"
    part: "DedKelinta"

    Animator { defaultClip: "Idle" }
    KelintaAnimator { sticks: handSticks; roll: handRoll; staff: staffController; leftHand: hand }
    StaffController {
        id: staffController

        staffObject: stick
        topGrip: upperGrip
        middleGrip: lowerGrip
        staffTop: tip
        fireworks: Fireworks {}
    }
    Collider { center: Qt.vector3d(0, 1.1, 0); size: Qt.vector3d(1.1, 2.2, 0.8) }
    DedTrigger {}

    ModelPart { id: hand; name: "HandL" }
    ModelPart { id: handSticks; name: "HandSticks" }
    ModelPart { id: handRoll; name: "HandRoll" }
    ModelPart { id: upperGrip; name: "TopGrip" }
    ModelPart { id: lowerGrip; name: "MiddleGrip" }
    ModelPart { id: stick; name: "Staff" }
    ModelPart { id: tip; name: "StaffTop" }
}
