import QtQuick
import Vandelix.Engine

// The ground of every page. Its title reaches up into the screen's bar.
Item {
    property alias titleKey: title.key

    anchors.fill: parent
    visible: false

    Label {
        id: title

        x: 80
        y: -92
        width: 340
        height: 68
        size: Theme.textHeading
        color: Theme.paper
        horizontalAlignment: Text.AlignLeft
    }
}
