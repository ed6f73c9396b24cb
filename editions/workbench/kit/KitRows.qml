import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// Rows of a times table, in a container that a resizer keeps tall enough for them.
Item {
    id: rows

    property int count: 30
    property int factor: 7

    objectName: "Rows"
    width: parent.width

    ContainerVerticalResizer {}
    Repeater {
        model: rows.count

        Item {
            required property int index

            y: index * height
            width: rows.width
            height: 64

            Patch { anchors { fill: parent; margins: 4; leftMargin: 12; rightMargin: 12 } }
            Label { anchors.fill: parent; text: `${rows.factor} × ${parent.index + 1} = ${rows.factor * (parent.index + 1)}` }
        }
    }
}
