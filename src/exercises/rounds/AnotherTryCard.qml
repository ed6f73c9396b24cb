import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// Asks after a wrong answer whether to play the exercise once more. It leaves the board in view.
Card {
    id: card

    signal accepted()
    signal denied()

    objectName: "AnotherTry"
    anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 110; bottom: parent.bottom; bottomMargin: 24 }
    width: 560
    height: 168
    visible: false

    Label { x: 24; y: 16; width: parent.width - 48; height: 56; key: "another_try"; size: Theme.textHeading }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        spacing: Theme.gap

        Button { objectName: "No"; width: 230; key: "NoButtonText"; color: Theme.paperShade; onClicked: card.denied() }
        Button { objectName: "Yes"; width: 230; key: "YesButtonText"; icon: "refresh"; color: Theme.leaf; onClicked: card.accepted() }
    }
}
