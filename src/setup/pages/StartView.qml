import QtQuick
import Vandelix.Engine
import Vandelix.Setup

Item {
    id: view

    readonly property alias page: page

    component Light: Button {
        id: light

        property alias picture: picture.file
        property alias nameKey: name.key
        property alias meaningKey: meaning.key
        property alias tint: band.color

        width: (parent.width - 2 * parent.spacing) / 3
        height: parent.height
        radius: 24
        color: Theme.paperShade

        Picture { id: picture; anchors { fill: parent; margins: 6; bottomMargin: parent.height - band.y } }
        Patch {
            id: band

            anchors { left: parent.left; right: parent.right; bottom: meaning.top; margins: 18; bottomMargin: 4 }
            height: 46
            radius: 23

            Label { id: name; anchors.fill: parent; color: Theme.white }
        }
        Label {
            id: meaning

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            height: 56
            size: 19
        }
    }

    objectName: "StartPage"
    anchors.fill: parent
    visible: false

    StartPage { id: page; text1: hint }

    Label { id: question; width: parent.width; height: 42; key: "SetupWhichLight"; size: 30 }
    Label { id: hint; y: question.height; width: parent.width; height: 32; key: "SetupSwitchOn"; size: 20; color: Theme.inkSoft }
    Row {
        anchors { top: hint.bottom; topMargin: 12; bottom: parent.bottom }
        width: parent.width
        spacing: 20

        Light {
            objectName: "Blue"
            picture: "setup/light-blue.svg"
            nameKey: "SetupBlue"
            meaningKey: "SetupBlueMeaning"
            tint: Qt.darker(Theme.sky, 1.2)
            onClicked: page.OnBlueLed()
        }
        Light {
            objectName: "Green"
            picture: "setup/light-green.svg"
            nameKey: "SetupGreen"
            meaningKey: "SetupGreenMeaning"
            tint: Theme.leaf
            onClicked: page.OnGreenLed()
        }
        Light {
            objectName: "Red"
            picture: "setup/light-red.svg"
            nameKey: "SetupRed"
            meaningKey: "SetupRedMeaning"
            tint: Theme.berry
            onClicked: page.OnRedLed()
        }
    }
}
