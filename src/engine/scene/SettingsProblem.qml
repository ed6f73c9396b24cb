import QtQuick
import Vandelix.Engine

// Shown in place of the application, to whoever installs it.
Item {
    property alias text: problem.text

    Sheet {
        anchors.centerIn: parent
        width: 980
        height: 380
        titleText: "The settings cannot be used"
        closable: false

        Label {
            id: problem

            anchors { fill: parent; bottomMargin: 60 }
        }
        Label {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: "Every key is described in docs/settings.md."
            color: Theme.inkSoft
        }
    }
}
