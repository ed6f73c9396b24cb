import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Ui

Item {
    objectName: "GreetingsPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Greetings }
    UIGreetings { id: greetings; versionText: version }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -10 }
        spacing: 30

        Logo { width: 660 }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 345
            height: 262
            file: "start/abacus.svg"
        }
        Button {
            objectName: "Start"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 100
            radius: 36
            key: "StartButtonText"
            icon: "play"
            size: 40
            onClicked: greetings.OnStartBtn()
        }
    }

    Button {
        objectName: "Schools"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        key: "SchoolsButtonText"
        icon: "globe"
        size: 20
        color: Theme.paperShade
        onClicked: schools.Open()
    }
    // On a pill of its own, so that the landscape's flowers never lie over it.
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: version.implicitWidth + 2 * Theme.gap
        height: version.implicitHeight + 8
        radius: height / 2
        color: Theme.faded(Theme.night, 0.7)
        visible: version.text !== ""

        Label {
            id: version

            objectName: "Version"
            anchors.centerIn: parent
            size: Theme.textSmall
            color: Theme.white
        }
    }

    SchoolsWindow { id: schools }
}
