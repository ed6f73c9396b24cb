import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// Lies at the grandpa's feet. It belongs to his scene, so it never outlasts him.
Item {
    anchors.fill: parent

    UISkipAnimation { id: skip; skipCanvas: button }

    RoundButton {
        id: button

        objectName: "Skip"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -380; bottom: parent.bottom; bottomMargin: 20 }
        icon: "skip"
        color: Theme.paper
        onClicked: skip.OnClick()
    }
}
