import QtQuick
import Vandelix.App
import Vandelix.Engine

// Stands in the middle of a list that has nothing to show.
Label {
    property alias icon: badge.icon

    anchors { centerIn: parent; verticalCenterOffset: 60 }
    width: 560
    height: 80
    color: Theme.inkSoft

    Medallion { id: badge; y: -height - 8; color: Theme.paperShade }
}
