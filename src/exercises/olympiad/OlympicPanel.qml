import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// The buttons around the settings board before an olympiad and between its sets.
Item {
    objectName: "OlympicPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.OlympicGeneric }
    UIOlympicPanel { id: panel; inGameCountText: count }

    CornerButton { objectName: "Quit"; icon: "back"; onClicked: panel.OnQuitButton() }
    CornerButton { objectName: "Feedback"; place: 1; icon: "mail"; color: Theme.sky; onClicked: panel.FeedbackToggle() }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: 12

        Patch {
            width: 340
            height: 68
            radius: 34
            color: Theme.paper

            Label { x: 22; width: 236; height: parent.height; key: "olympiad_games_left"; size: 20 }
            Label { id: count; objectName: "GamesLeft"; x: 258; width: 66; height: parent.height; size: 36; color: Theme.plum }
        }
        Button {
            objectName: "Ladder"
            width: 240
            height: 68
            size: 20
            key: "olympiad_ladder"
            icon: "trophy"
            color: Theme.plum
            onClicked: panel.OlympicStats()

            Hint { key: "olympiad_ladder_hint"; showOnce: true; shift: -60 }
        }
    }
}
