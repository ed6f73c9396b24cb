import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// A pie on a plate. What is declared inside lies on top of it.
Item {
    id: pie

    readonly property alias chart: chart
    // The share of the diameter that stays open in the middle.
    property real hole: 0
    property color holeColor: Theme.paper

    implicitWidth: 240
    implicitHeight: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.paperShade
        border { width: 3; color: Theme.line }
    }
    Item {
        objectName: "Slices"
        anchors { fill: parent; margins: 8 }

        UIPieChart { id: chart; sprite: Arc { anchors.fill: parent } }
    }
    Rectangle {
        anchors.centerIn: parent
        width: pie.hole * pie.width
        height: width
        radius: width / 2
        color: pie.holeColor
    }
}
