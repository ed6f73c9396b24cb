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

            anchors { fill: parent; bottomMargin: 70 }
        }
        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 60
            text: "Every key is described in settings.md: in docs/ beside the sources, or in share/doc/vandelix/ where it is installed."
            color: Theme.inkSoft
        }
    }
}
