import QtQuick
import Vandelix.Engine
import Vandelix.App

// The little schoolhouse on the wall that leads into the school room.
GltfModel {
    source: "Furniture"
    part: "SchoolSign"
    objectName: "SchoolSign"

    Collider {}
    SchoolSign {}
    WorldPanel {
        z: 0.09
        width: 180
        height: 52
        metres: 1

        Label { anchors { fill: parent; margins: 4 } key: "school_sign"; size: 32 }
    }
}
