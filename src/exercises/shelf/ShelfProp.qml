import QtQuick
import Vandelix.Engine
import Vandelix.Net
import Vandelix.Exercises

// A game's toy, with its name on the shelf's edge below it.
GltfModel {
    id: prop

    required property int type
    property alias gameManager: item.gameManager
    readonly property alias item: item
    property bool hovered

    objectName: part + "Prop"
    source: "GameProps"
    glow: hovered ? Qt.darker(Theme.ink, 1.2) : "black"

    GameSelectionItem { id: item; type: prop.type }
    Collider {
        center: Qt.vector3d(0, 0.28, 0)
        size: Qt.vector3d(0.96, 1.66, 0.8)
        onPointerEntered: prop.hovered = true
        onPointerExited: prop.hovered = false
    }

    WorldPanel {
        visible: !item.flying
        y: -0.35
        z: 0.42
        width: 160
        height: 60
        metres: 0.94

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: item.available ? Theme.paper : Qt.darker(Theme.paperShade, 1.15)
        }
        Label {
            anchors { fill: parent; margins: 5 }
            key: "MiniGameName" + prop.type
            size: 19
            wrap: true
        }
        Rectangle {
            visible: !item.available
            x: parent.width - 34
            y: -30
            width: 38
            height: 38
            radius: 19
            color: Theme.night

            Icon { anchors.centerIn: parent; name: "lock"; size: 22; color: Theme.paper }
        }
    }
}
