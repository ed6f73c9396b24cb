import QtQuick
import Vandelix.Engine
import Vandelix.Student

// The two buttons in the top right corner, and what they open.
Item {
    id: settingsLayer

    objectName: "SettingsLayer"
    anchors.fill: parent

    Row {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap; topMargin: 12 }
        spacing: 10

        RoundButton { id: messageButton; objectName: "MessageButton"; icon: "chat"; color: Theme.sky; onClicked: settings.panel.ToggleMessage(!message.visible) }
        RoundButton { id: settingsButton; objectName: "SettingsButton"; icon: "wrench"; color: Theme.teal; onClicked: settings.panel.ToggleSettings(!settings.shown) }
    }

    Sheet {
        id: message

        objectName: "MessagePanel"
        anchors { top: parent.top; right: parent.right; topMargin: 130; rightMargin: 36 }
        width: 560
        height: 300
        visible: false
        titleKey: "message_title"
        title.outline: Theme.faded(Theme.night, 4 * pulse.outlineWidth)
        accent: Theme.plum
        onCloseClicked: settings.panel.ToggleMessage(false)

        UIShadowAnimator { id: pulse }
        Label { id: text; objectName: "Message"; anchors.fill: parent }
        Item {
            width: 48
            height: 48

            Picture { id: profileIcon; anchors.fill: parent }
        }
    }

    // Dims the room without taking its presses.
    Rectangle { anchors.fill: parent; visible: settings.shown; color: Theme.faded(Theme.night, 0.45) }
    PublicSettings {
        id: settings

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        panel.layer: settingsLayer
        panel.settingsButton: settingsButton
        panel.socialButton: messageButton
        panel.socialPanel: message
        panel.messageText: text
        panel.facebookProfileIcons: [profileIcon]
        panel.ignoreObjects: [settingsButton]
    }
}
