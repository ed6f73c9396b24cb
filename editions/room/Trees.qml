import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App

// The garden behind the round window, with a cherry tree to shake.
GltfModel {
    source: "Static"
    part: "Trees"

    ModelPart {
        name: "CherryTree"

        Collider { center: Qt.vector3d(0.2, 2.5, 0); size: Qt.vector3d(1.6, 1.8, 1) }
        TreeTrigger {}
        Node {
            position: Qt.vector3d(0.3, 2.6, 0.6)

            ParticleSystem {
                count: 45
                lifetime: 2.6
                radius: 0.7
                speed: 0.5
                drift: Qt.vector3d(1.1, 0, 0)
                gravity: 1
                size: 0.07
                colors: [Qt.lighter(Theme.berry, 1.55), Qt.lighter(Theme.berry, 1.35), Theme.paper]
            }
        }
    }
}
