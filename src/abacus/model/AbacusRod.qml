import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Abacus

// One rod with its beads. It is turned over, so that its y grows downwards.
Node {
    id: rod

    // From the left.
    required property int index
    readonly property alias column: column

    component Bead: GltfModel {
        required property int slot
        readonly property alias knuckle: knuckle

        name: "Slot" + slot
        source: "Abacus"
        part: "Bead"
        y: AbacusLayout.slotY(slot)

        AbacusKnuckle { id: knuckle }
        Collider {
            layer: "Abacus"
            size: Qt.vector3d(AbacusLayout.rodSpacing, AbacusLayout.pitch, AbacusLayout.beadRadius)
        }
    }

    component Spacer: Node {
        required property int slot
        readonly property alias knuckle: knuckle

        y: AbacusLayout.slotY(slot)

        AbacusKnuckle { id: knuckle }
    }

    objectName: "Rod" + index
    x: AbacusLayout.rodX(index)
    eulerRotation.x: 180

    AbacusColumn {
        id: column
        top2bottomItems: [five.knuckle, fiveCounted.knuckle, oneCounted.knuckle, one.knuckle, two.knuckle,
            three.knuckle, four.knuckle]
    }

    Bead { id: five; slot: 0 }
    Spacer { id: fiveCounted; slot: 1 }
    Spacer { id: oneCounted; slot: 2 }
    Bead { id: one; slot: 3 }
    Bead { id: two; slot: 4 }
    Bead { id: three; slot: 5 }
    Bead { id: four; slot: 6 }

    Node {
        Collider { layer: "Nullify"; tag: "NullifyArea"; size: Qt.vector3d(0.01, 1.4, 0.4) }
        NullifyArea { abacusColumn: column; digit: 10 ** (AbacusLayout.rods - 1 - rod.index) }
    }
}
