import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// Lies over the shelf.
Item {
    objectName: "GameTypePanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.GameType }
    UIGameTypePanel { id: panel; logo: heading }

    Logo {
        id: heading

        // High enough for the header of the homework card, which hangs below it on the shelf.
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 136 }
        width: 450
    }
    RoundButton {
        objectName: "Quit"
        anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
        icon: "exit"
        color: Theme.berry
        onClicked: panel.Leave()
    }
}
