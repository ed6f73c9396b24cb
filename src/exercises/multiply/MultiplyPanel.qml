import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

Item {
    objectName: "MultiplyPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.KelintaMultiply }
    UIKelintaMultiplyPanel {
        id: panel

        firstPanel: menu
        multiplyGamePanel: game
        homeworkBtn: menu.homeworkButton
        statBtn: menu.statisticsButton
        inGameCountBckg: left
        inGameCountText: count
        dateText: date
        answerInput: answer
        timerImage: clock
        anotherTryPanel: anotherTry
        repeatText: sign
    }

    MenuButtons {
        id: menu

        onQuit: panel.OnQuitButton()
        onFeedback: panel.FeedbackToggle()
        onHomework: panel.OnHomework()
        onStatistics: panel.GoStatPanel()
    }

    Item {
        id: game

        anchors.fill: parent
        visible: false

        CornerButton { objectName: "Close"; icon: "close"; onClicked: panel.OnGameQuit() }
        CornerButton { objectName: "Help"; place: 1; icon: "help"; color: Theme.sky; onClicked: panel.OnHelp() }
        Card {
            id: card

            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -10; bottom: parent.bottom; bottomMargin: 22 }
            width: 480
            height: 120

            Icon { x: 32; y: 30; size: 60; name: "equals"; color: Theme.woodDark }
            FillRing { id: clock; x: 16; y: 14; width: 92; height: 92; thickness: 9; color: Theme.persimmon }
            Field {
                id: answer

                objectName: "Product"
                anchors { fill: parent; margins: 14; leftMargin: 122 }
                readOnly: true
                characterLimit: 7
                size: 64
                placeholderText: "?"
                horizontalAlignment: Text.AlignHCenter
                onValueChanged: panel.OnManualAnswerUpdate()
            }
        }
        Patch {
            id: left

            objectName: "GamesLeft"
            anchors { left: card.right; leftMargin: 14; verticalCenter: card.verticalCenter }
            width: 130
            height: 68
            radius: 34
            color: Theme.plum

            Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "flag"; color: Theme.white }
            Label { id: count; x: 58; width: 58; height: parent.height; size: Theme.textHeading; color: Theme.white }
        }
        Patch {
            anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: 8 }
            width: 340
            height: 44
            visible: date.text !== ""
            color: Theme.paper

            Label { id: date; anchors { fill: parent; margins: 4 } size: Theme.textSmall }
        }
        RepeatSign { id: sign; anchors { right: card.left; rightMargin: 14; verticalCenter: card.verticalCenter } }
        AnotherTryCard { id: anotherTry; anchors.bottomMargin: 156; onAccepted: panel.OnAcceptReplay(); onDenied: panel.OnDenyReplay() }
    }
}
