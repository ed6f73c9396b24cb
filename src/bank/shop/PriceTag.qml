import QtQuick
import Vandelix.Engine
import Vandelix.Bank

// A price behind a coin, or behind a crown when it is for VIPs.
Rectangle {
    id: tag

    property bool isVip: false
    readonly property alias label: label

    width: label.width + 66
    height: 44
    radius: 22
    color: isVip ? Theme.sun : Theme.paperShade

    Coin { x: 6; y: 6; size: 32; visible: !tag.isVip }
    Icon { x: 12; y: 7; size: 28; name: "crown"; color: Theme.woodDark; visible: tag.isVip }
    Label { id: label; x: 48; width: Math.min(implicitWidth, 130); height: parent.height; size: 22; wrap: false }
}
