import QtQuick
import Vandelix.Engine
import Vandelix.Setup

Item {
    id: view

    readonly property alias popup: popup
    readonly property alias rejoinHint: hint

    signal stopClicked()

    objectName: "SetupLoading"
    visible: false

    LoadingPopup { id: popup; loadingText: text; loadingButton: stop }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -stop.height / 2 - 6 }
        width: Math.min(parent.width, 720)
        spacing: 20

        SetupSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168

            Picture { anchors { fill: parent; margins: 26 } file: "setup/light-blue.svg" }
        }
        Label { id: text; objectName: "Progress"; width: parent.width; size: 26 }
        SetupStep { id: hint; visible: false; icon: "home"; color: Theme.persimmon; key: "SetupRejoinHint" }
    }
    Button {
        id: stop

        objectName: "Stop"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        key: "SetupStop"
        icon: "stop"
        color: Theme.persimmon
        onClicked: view.stopClicked()
    }
}
