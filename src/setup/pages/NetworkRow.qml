import QtQuick
import Vandelix.Engine
import Vandelix.Setup

// A network or a device in a list.
ButtonBase {
    id: row

    property alias symbol: icon.name

    width: parent ? parent.width : 0
    height: 72
    color: Theme.white
    opacity: enabled ? 1 : 0.6
    onClicked: item.OnSelect()

    EAListItem { id: item; nameText: name; macText: address; targetImage: row }

    Patch { anchors.fill: parent; color: row.color; border { width: 3; color: row.hovered ? Theme.wood : Theme.line } }
    Icon { id: icon; x: 20; anchors.verticalCenter: parent.verticalCenter; name: "wifi"; color: Theme.woodDark }
    Label { id: name; x: 70; y: 8; width: parent.width - 86; height: 32; size: 22; wrap: false; horizontalAlignment: Text.AlignLeft }
    Label {
        id: address

        x: name.x
        y: 39
        width: name.width
        height: 24
        size: 16
        color: Theme.woodDark
        horizontalAlignment: Text.AlignLeft
    }
}
