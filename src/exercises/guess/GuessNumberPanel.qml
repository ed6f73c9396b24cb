import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

Item {
    objectName: "GuessNumberPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.GuessNumber }
    UIGuessNumberPanel {
        id: panel

        genericPanel: menu
        gamePanel: game
        homeworkBtn: menu.homeworkButton
        statBtn: menu.statisticsButton
        answerInput: answer
        timerImage: clock
    }

    MenuButtons {
        id: menu

        onQuit: panel.OnQuitButton()
        onFeedback: panel.FeedbackToggle(true)
        onHomework: panel.OnHomework()
        onStatistics: panel.GoStat()
    }

    Item {
        id: game

        anchors.fill: parent

        CornerButton { objectName: "Close"; icon: "close"; onClicked: panel.OnGameQuit() }
        Card {
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -60; bottom: parent.bottom; bottomMargin: 22 }
            width: 500
            height: 120

            FillRing {
                id: clock

                x: 16
                y: 14
                width: 92
                height: 92
                color: Theme.persimmon

                Icon { anchors.centerIn: parent; name: "timer"; size: 42; color: Theme.woodDark }
            }
            Field {
                id: answer

                objectName: "Guess"
                anchors { fill: parent; margins: 14; leftMargin: 122 }
                readOnly: true
                characterLimit: 7
                size: 64
                placeholderText: "?"
                horizontalAlignment: Text.AlignHCenter
                onValueChanged: panel.OnManualAnswerUpdate()
            }
        }
    }
}
