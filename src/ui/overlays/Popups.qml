import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Ui

// The popup queue and its three looks: a passing note, a notice to be put away, and a question.
Item {
    objectName: "Popups"
    anchors.fill: parent

    PopupController { id: queue; warningPanels: [note, notice, question] }
    UIWarning { id: note; canvasGroup: noteCard; message: noteText }
    UIWarning { id: notice; canvasGroup: noticeView; message: noticeText }
    UIWarning {
        id: question

        canvasGroup: questionView
        message: questionText
        buttons: [questionCard.yesButton, questionCard.noButton]
    }

    Card {
        id: noteCard

        objectName: "Note"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: noteText.width + 112
        height: noteText.implicitWidth > noteText.width ? 104 : 72
        color: Theme.night
        rim: Qt.lighter(Theme.night, 1.5)
        rimWidth: 3
        blocking: false

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 36; color: Theme.sun }
        Label { id: noteText; x: 76; y: 8; width: Math.min(implicitWidth, 760); height: parent.height - 16; color: Theme.white }
    }

    Item {
        id: noticeView

        objectName: "Notice"
        anchors.fill: parent

        Backdrop {}
        QuestionCard {
            icon: "info"
            noButton.visible: false
            yesButton { key: "OkText"; onClicked: queue.SkipMessage() }

            Label { id: noticeText; anchors.fill: parent; size: 28 }
        }
    }

    Item {
        id: questionView

        objectName: "Question"
        anchors.fill: parent

        Backdrop {}
        QuestionCard {
            id: questionCard

            yesButton.onClicked: { queue.SkipMessage(); question.OnYesButtonClick() }
            noButton.onClicked: { queue.SkipMessage(); question.OnNoButtonClick() }

            Label { id: questionText; anchors.fill: parent; size: 28 }
        }
    }
}
