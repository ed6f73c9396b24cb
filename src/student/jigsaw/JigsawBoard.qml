import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Student

// Holds nothing but the pieces. They snap at a height of 0, and are carried over colliders of the layer "Tray".
Node {
    readonly property alias jigsaw: jigsaw

    objectName: "JigsawBoard"
    scale: "9.9, 9.9, 9.9"

    Jigsaw {
        id: jigsaw

        shapes: "JigsawPieces"
        pieceBlueprint: GltfModel {
            JPieceController { id: controller; mask: ["Tray"] }
            Collider { center: "0, 0.35, 0"; size: "10, 0.7, 10"; onPointerPressed: controller.OnPressed() }
        }
    }
}
