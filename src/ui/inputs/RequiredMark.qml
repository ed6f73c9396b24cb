import QtQuick
import Vandelix.Engine

// The warning of an InputChecker. Declared inside a field or a dropdown, it rims it in red and pins a badge on it.
Item {
    objectName: "RequiredMark"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: 3; color: Theme.berry }
    }
    Rectangle {
        x: parent.width - width + 8
        y: -8
        width: 30
        height: 30
        radius: 15
        color: Theme.berry

        Label { anchors { fill: parent; topMargin: 2 } text: "!"; size: 20; color: Theme.white }
    }
}
