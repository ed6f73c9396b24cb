import QtQuick
import Vandelix.Engine

// One setting on the board: its name and its value. What is declared inside goes below the value.
Patch {
    id: tile

    property alias key: name.key
    property alias unitKey: unit.key
    readonly property alias value: shown
    readonly property bool roomy: height > 200

    color: Theme.paper
    radius: 22

    Label { id: name; x: 8; y: 6; width: parent.width - 16; height: 40; size: tile.roomy ? 21 : 16; color: Theme.woodDark }
    Label { id: shown; objectName: "Value"; x: 8; y: 42; width: parent.width - 16; height: tile.roomy ? 66 : 46; size: tile.roomy ? 56 : 36 }
    Label { id: unit; anchors.top: shown.bottom; anchors.topMargin: -6; width: parent.width; height: 20; size: 15; color: Theme.inkSoft }
}
