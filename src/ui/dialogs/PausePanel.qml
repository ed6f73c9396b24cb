import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Ui

// Covers a paused lesson. The lesson's pause button calls `pause.Pause()`.
Item {
    readonly property alias pause: pause

    anchors.fill: parent

    UIPause { id: pause; pausePanel: cover }

    Item {
        id: cover

        objectName: "PausePanel"
        anchors.fill: parent
        visible: false

        Backdrop {}
        QuestionCard {
            width: 440
            height: 280
            icon: "pause"
            noButton.visible: false
            yesButton { key: "ContinueButtonText"; icon: "play"; onClicked: pause.Pause() }

            Label { anchors.fill: parent; key: "PauseText"; size: Theme.textTitle }
        }
    }
}
