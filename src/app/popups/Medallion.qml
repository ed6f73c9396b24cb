import QtQuick
import Vandelix.Engine

// A round badge with an icon. By default it sits on the top edge of the card that it is declared in.
Patch {
    id: medallion

    property alias icon: glyph.name
    property alias ink: glyph.color

    x: (parent.width - width) / 2
    y: -height / 2
    width: 96
    height: width
    radius: width / 2
    color: Theme.sky
    border { width: 6; color: Theme.paper }

    Icon {
        id: glyph

        anchors.centerIn: parent
        size: medallion.width / 2
        color: Theme.on(medallion.color)
    }
}
