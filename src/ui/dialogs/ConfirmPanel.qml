import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Ui

Item {
    objectName: "ConfirmPanel"
    anchors.fill: parent
    visible: false

    UIConfirmPanel { id: panel; messageText: message; yesButton: card.yesButton; noButton: card.noButton }

    Backdrop {}
    QuestionCard {
        id: card

        icon: noButton.visible ? "help" : "info"
        // Its caption comes with the question, so a scene load must not translate it back.
        yesButton { key: ""; onClicked: panel.OnYes() }
        noButton.onClicked: panel.OnNo()

        Label { id: message; objectName: "Message"; anchors.fill: parent; size: 28 }
    }
}
