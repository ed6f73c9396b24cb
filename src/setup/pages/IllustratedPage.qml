import QtQuick
import Vandelix.Engine

// A page with a picture on the left. What is declared inside lies in a column on the right, below the heading.
Item {
    id: view

    default property alias content: column.data
    property alias headingKey: heading.key
    property alias picture: picture.file
    property alias spacing: column.spacing
    property real pictureShare: 0.4

    anchors.fill: parent
    visible: false

    Patch {
        id: frame

        width: view.width * view.pictureShare
        height: view.height
        radius: 24

        Picture { id: picture; anchors { fill: parent; margins: 14 } }
    }
    Column {
        id: column

        anchors { left: frame.right; leftMargin: Theme.margin; right: view.right; verticalCenter: view.verticalCenter }
        spacing: 22

        Label { id: heading; width: column.width; size: 30; horizontalAlignment: Text.AlignLeft }
    }
}
