import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

Item {
    objectName: "MapPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Map }
    UIMapPanel { id: panel }

    Patch {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: invitation.implicitWidth + 56
        height: 56
        radius: 28
        color: Theme.paper

        Label { id: invitation; anchors.fill: parent; key: "map_invitation" }
    }
    CornerButton { objectName: "Quit"; icon: "back"; onClicked: panel.OnQuitButton() }
    CornerButton { objectName: "Feedback"; place: 1; icon: "mail"; color: Theme.plum; onClicked: panel.FeedbackPanelActive(true) }
}
