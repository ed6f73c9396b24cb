import QtQuick
import Vandelix.Engine

// The scene without a user: the valley around grandpa's house, behind the start and sign-in panels.
Item {
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(parent.width, parent.height * 16 / 9)
        height: width * 9 / 16
        file: "start/landscape.svg"
        fillMode: Image.Stretch
    }
}
