import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// Lies over the shelf.
Item {
    objectName: "GameTypePanel"
    anchors.fill: parent

    UIGameTypePanel { id: panel; logo: heading }

    Picture {
        id: heading

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 110 }
        width: 510
        height: 170
        file: "2D/English/logo.png"
    }
    RoundButton {
        objectName: "Quit"
        anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
        icon: "exit"
        color: Theme.berry
        onClicked: panel.Leave()
    }
}
