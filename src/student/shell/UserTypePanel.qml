import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Ui

Item {
    objectName: "UserTypePanel"
    anchors.fill: parent
    visible: false

    component Choice: Button {
        id: choice

        property alias badgeIcon: badge.icon
        property alias titleKey: title.key
        property alias hintKey: hint.key

        width: (parent.width - 24) / 2
        height: parent.height
        radius: 26

        Medallion { id: badge; y: 24; width: 116; color: Theme.paper; ink: choice.color; border.color: Qt.lighter(choice.color, 1.25) }
        Label { id: title; x: 16; y: 148; width: parent.width - 32; height: 52; size: 38; color: Theme.white }
        Label { id: hint; x: 24; y: 202; width: parent.width - 48; height: 62; size: 20; color: Theme.white }
    }

    ShellPanel { role: ShellPanel.UserType }
    UIUserTypePanel { id: panel }

    Logo { anchors { horizontalCenter: parent.horizontalCenter; bottom: sheet.top; bottomMargin: 56 } }
    Sheet {
        id: sheet

        anchors { centerIn: parent; verticalCenterOffset: 70 }
        width: 760
        height: 380
        titleKey: "UserTypeTitle"
        accent: Theme.sun
        closable: false

        Choice {
            objectName: "Pupil"
            color: Theme.persimmon
            badgeIcon: "book"
            titleKey: "UserButtonText"
            hintKey: "UserButtonHint"
            onClicked: panel.OnUser()
        }
        Choice {
            objectName: "Guest"
            anchors.right: parent.right
            color: Theme.teal
            badgeIcon: "star"
            titleKey: "GuestButtonText"
            hintKey: "GuestButtonHint"
            onClicked: panel.OnGuest()
        }
    }
    Button {
        objectName: "Exit"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        key: "ExitButtonText"
        icon: "exit"
        size: 20
        color: Theme.paperShade
        onClicked: panel.OnQuitButton()
    }
}
