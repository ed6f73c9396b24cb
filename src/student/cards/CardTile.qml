import QtQuick
import Vandelix.Engine
import Vandelix.Student

ButtonBase {
    id: tile

    objectName: "CardTile"
    width: 218
    height: 204
    scale: pressed ? 0.96 : 1
    onClicked: item.OnClick()

    UICardItem { id: item; closeIcon: closed; done: mark; icon: picture; progress: count; title: name }

    Card { anchors { fill: parent; bottomMargin: 8 } radius: Theme.radius; rimWidth: 4; blocking: false; color: Theme.white }
    Patch {
        x: 13
        y: 13
        width: 192
        height: 128
        radius: 8

        Picture { id: picture; anchors.fill: parent; fillMode: Image.Stretch }
        Icon { id: closed; x: 70; y: 14; size: 52; name: "lock"; color: Theme.wood }
        Label { id: count; y: 70; width: parent.width; height: 48; size: Theme.textHeading; color: Theme.woodDark }
    }
    Label { id: name; x: 12; y: 144; width: 194; height: 44 }
    Patch {
        id: mark

        x: 172
        y: 2
        width: 44
        height: 44
        radius: 22
        color: Theme.leaf
        border { width: 3; color: Theme.white }

        Icon { anchors.centerIn: parent; size: 26; name: "check"; color: Theme.white }
    }
}
