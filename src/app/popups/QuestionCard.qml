import QtQuick
import Vandelix.App
import Vandelix.Engine

// The card of a dialog: a badge, the labels declared inside, and one or two answers.
Card {
    id: card

    default property alias content: body.data
    property alias icon: badge.icon
    property alias accent: badge.color
    readonly property alias yesButton: yes
    readonly property alias noButton: no

    anchors.centerIn: parent
    width: 680
    height: 350

    Medallion { id: badge; icon: "help" }
    Item {
        id: body

        anchors { fill: parent; margins: 40; topMargin: 58; bottomMargin: 118 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 24

        Button { id: no; objectName: "No"; width: 250; height: 72; key: "NoButtonText"; color: Theme.paperShade }
        Button { id: yes; objectName: "Yes"; width: 250; height: 72; key: "YesButtonText"; color: Theme.leaf }
    }
}
