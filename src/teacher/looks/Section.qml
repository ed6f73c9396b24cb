import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

// A panel: a heading with its tools, and what is declared inside over the whole area.
Item {
    readonly property alias heading: heading
    readonly property alias backButton: back
    property alias titleKey: heading.key
    property alias tools: tools.data
    property bool hasBack: false

    anchors { fill: parent; margins: 24 }
    visible: false

    QuietButton { id: back; objectName: "Back"; visible: hasBack; icon: "back" }
    Cell {
        id: heading

        x: hasBack ? 76 : 4
        width: tools.x - x - Theme.gap
        height: 58
        size: Theme.textHeading
    }
    Row { id: tools; anchors.right: parent.right; spacing: 12 }
}
