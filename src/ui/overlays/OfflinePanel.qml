import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Ui

// What is declared inside (the diagnostics) stands between the countdown and the exit button; give it a height.
Item {
    default property alias diagnostics: extras.data

    objectName: "OfflinePanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Offline }
    UIOfflinePanel { id: panel; exitBtn: exit; progressBar: countdown }

    Backdrop { color: Theme.faded(Theme.night, 0.75) }
    Card {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 680
        height: rows.height + 104

        Medallion { icon: "wifi-off"; color: Theme.persimmon }
        Column {
            id: rows

            x: 48
            y: 64
            width: parent.width - 2 * x
            spacing: Theme.gap

            Label { width: parent.width; height: 48; key: "OfflineTitle"; size: Theme.textHeading }
            Label { width: parent.width; height: 36; key: "OfflineRetryText"; color: Theme.inkSoft }
            FillBar { id: countdown; objectName: "Countdown"; width: parent.width; visible: false; color: Theme.sky }
            Column { id: extras; width: parent.width }
            Button {
                id: exit

                objectName: "Exit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 250
                key: "ExitButtonText"
                icon: "exit"
                color: Theme.berry
                onClicked: panel.OnExit()
            }
        }
    }
}
