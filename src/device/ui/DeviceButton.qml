import QtQuick
import Vandelix.Device
import Vandelix.Engine

// For the profile strip. `userName` may name a label that is to show the user's name.
Button {
    readonly property alias status: picture.status
    property alias userName: picture.userName

    objectName: "DeviceButton"
    implicitWidth: 76
    implicitHeight: 76
    color: Theme.paper
    onClicked: picture.status.OpenSettings()

    DeviceStatePicture {
        id: picture

        anchors { fill: parent; margins: 6 }
        notification: attention
    }
    Item {
        anchors { top: parent.top; right: parent.right; margins: -7 }
        width: 26
        height: 26

        NotificationIcon { id: attention; iconImage: mark }
        Patch {
            id: mark

            objectName: "Attention"
            anchors.fill: parent
            radius: 13
            color: Theme.persimmon
            border { width: 2; color: Theme.white }

            Label { anchors.fill: parent; text: "!"; size: 17; color: Theme.white }
        }
    }
}
