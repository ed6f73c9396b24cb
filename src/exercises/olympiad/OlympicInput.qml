import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

// The six choices, where the number pad lies in other games.
Card {
    objectName: "OlympicInput"
    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter; verticalCenterOffset: 130 }
    width: choices.width + 28
    height: choices.height + 30
    radius: 28
    visible: false

    ShellPanel { role: ShellPanel.OlympicInput }
    UIOlympicInput { id: input }

    Grid {
        id: choices

        anchors.centerIn: parent
        columns: 2
        spacing: 8

        Repeater {
            model: 6

            Button { width: 106; height: 114; size: 40; padding: 6; color: Theme.plum; onClicked: input.OnEnterNumber(caption) }
        }
    }
}
