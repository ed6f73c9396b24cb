import QtQuick
import Vandelix.App
import Vandelix.Engine

// Asks before a lesson, or the application, is ended. Open it with `panel.Open()`.
Item {
    readonly property alias panel: panel

    objectName: "QuitDialog"
    anchors.fill: parent
    visible: false

    EscPanel {
        id: panel

        escPanel: card
        textEscLesson: lessonQuestion
        textEscApp: appQuestion
        escBtn: card.yesButton
        noBtn: card.noButton
    }

    Backdrop {}
    QuestionCard {
        id: card

        icon: "exit"
        accent: Theme.berry
        yesButton.color: Theme.berry

        Label { id: lessonQuestion; anchors.fill: parent; key: "EscLessonText"; size: 28 }
        Label { id: appQuestion; anchors.fill: parent; key: "EscAppText"; size: 28 }
    }
}
