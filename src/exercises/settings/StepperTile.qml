import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// A setting with a button for less and one for more.
SettingTile {
    id: tile

    property alias lessIcon: less.icon
    property alias moreIcon: more.icon

    signal stepped(int step)

    Button {
        id: less

        objectName: "Less"
        anchors { left: parent.left; bottom: parent.bottom; margins: 7 }
        width: (tile.width - 19) / 2
        height: 62
        iconSize: 36
        icon: "minus"
        color: Theme.sky
        onClicked: tile.stepped(-1)
    }
    Button {
        id: more

        objectName: "More"
        anchors { right: parent.right; bottom: parent.bottom; margins: 7 }
        width: less.width
        height: 62
        iconSize: 36
        icon: "plus"
        color: Theme.persimmon
        onClicked: tile.stepped(1)
    }
}
