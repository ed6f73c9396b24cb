import QtQuick
import Vandelix.App
import Vandelix.Engine

// A window with one piece of news and a button that closes it.
ModalWindowBase {
    id: notice

    property alias icon: card.icon
    property alias accent: card.accent
    property alias headingKey: heading.key
    property alias textKey: details.key

    anchors.fill: parent

    Backdrop { opacity: notice.presence }
    QuestionCard {
        id: card

        height: 370
        scale: 0.92 + 0.08 * notice.presence
        noButton.visible: false
        yesButton { key: "OkText"; onClicked: { notice.Close(); } }

        Label { id: heading; width: parent.width; height: 70; size: Theme.textTitle }
        Label { id: details; anchors { fill: parent; topMargin: 74 } size: 26; color: Theme.inkSoft }
    }
}
