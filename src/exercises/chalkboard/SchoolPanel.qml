import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// Lies over the classroom.
Item {
    component Sign: Button {
        id: sign

        required property string symbol
        required property int shortcut

        width: 68
        height: 76
        iconSize: 36
        color: Theme.plum
        onClicked: {
            signKey.LogOnClick()
            pad.input.OnEnterSymbol(symbol)
        }

        KeyButton { id: signKey; key: sign.shortcut }
    }

    objectName: "SchoolPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.School }
    UISchoolPanel {
        id: panel
        genericPanel: generic
        feedbackButton: feedback
        quitButton: quit
        gamePanel: game
        numpadPanel: pad.input
        submitBtn: pad.submitKey
    }

    Row {
        id: generic
        anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
        spacing: Theme.gap

        RoundButton { id: quit; objectName: "ToGames"; icon: "home"; color: Theme.teal; onClicked: panel.OnQuitButton() }
        RoundButton {
            id: feedback
            objectName: "Feedback"
            icon: "chat"
            color: Theme.sky
            onClicked: panel.FeedbackPanelActive(true)

            Hint { key: "school_feedback_hint"; shift: 50 }
        }
    }

    Item {
        id: game
        anchors.fill: parent
        visible: false

        RoundButton {
            objectName: "LeaveExample"
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            icon: "back"
            color: Theme.teal
            onClicked: panel.OnGameQuit()
        }
        Numpad {
            id: pad
            objectName: "SchoolPad"
            anchors { rightMargin: 24; verticalCenterOffset: 120 }

            Card {
                y: -height - 14
                width: parent.width
                height: 104
                radius: parent.radius

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Sign { objectName: "Plus"; icon: "plus"; symbol: "+"; shortcut: Qt.Key_Plus }
                    Sign { objectName: "Minus"; icon: "minus"; symbol: "-"; shortcut: Qt.Key_Minus }
                    Sign { objectName: "Times"; icon: "times"; symbol: "*"; shortcut: Qt.Key_Asterisk }
                }
            }
        }
    }
}
