import QtQuick
import Vandelix.Device
import Vandelix.Engine

// The device pop-up, which slides in from the top, and the notice shown while a device is being connected.
Item {
    readonly property alias popup: notification
    readonly property alias connecting: connecting

    anchors.fill: parent

    Card {
        id: connecting

        objectName: "DeviceConnecting"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: connectingText.width + 108
        height: 64
        visible: false
        radius: 32
        rim: Theme.sky
        rimWidth: 4

        Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; name: "wifi"; color: Theme.sky }
        Label { id: connectingText; x: 74; anchors.verticalCenter: parent.verticalCenter; key: "AbacusConnecting" }
    }
    Card {
        objectName: "DevicePopup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 12 + (height + 26) * notification.presence
        width: 620
        height: Math.max(112, message.implicitHeight + 36)
        visible: false
        rim: notification.alarming ? Theme.berry : Theme.leaf

        EKNotification {
            id: notification

            stateImage: picture
            messageText: message
            notFoundSprite: "device/lost.svg"
            connectedSprite: "device/connected.svg"
        }
        Picture { id: picture; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 92; height: 84 }
        Label {
            id: message

            anchors { left: picture.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
        }
        ButtonBase { anchors.fill: parent; onClicked: notification.OnClick() }
    }
}
