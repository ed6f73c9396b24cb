import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

Item {
    component Cell: Label { height: parent.height }

    objectName: "OlympicLadder"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.OlympicLadder }
    UIOlympicLadder {
        id: ladder

        content: rows.column
        ladderItemTemplate: Patch {
            width: parent ? parent.width : 0
            height: 64

            UILadderItem {
                playerNumber: place
                playerName: name
                correctAnswers: correct
                playTime: seconds
                leaderBackground: leader
                currentUserBackground: own
            }
            Patch {
                id: leader

                anchors.fill: parent
                color: Theme.sun

                Icon { x: 24; y: 14; size: 36; name: "crown"; color: Theme.woodDark }
                Cell { x: 400; width: 170; key: "olympiad_leader"; size: 16; color: Theme.woodDark }
            }
            Patch { id: own; anchors.fill: parent; color: Theme.faded(Theme.sky, 0.25); border { width: 4; color: Theme.sky } }
            Cell { id: place; width: 84; size: 28; color: Theme.plum }
            Cell { id: name; x: 90; width: 300; horizontalAlignment: Text.AlignLeft }
            Cell { id: correct; x: 580; width: 130; size: 28 }
            Cell { id: seconds; x: 715; width: 130 }
        }
    }

    Backdrop {}
    Sheet {
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 920
        height: 610
        titleKey: "olympiad_ladder"
        accent: Theme.plum
        onCloseClicked: ladder.OnClose()

        Label { x: 580; width: 130; height: 46; key: "olympiad_right"; size: Theme.textSmall; color: Theme.inkSoft }
        Label { x: 715; width: 130; height: 46; key: "olympiad_seconds"; size: Theme.textSmall; color: Theme.inkSoft }
        ScrollArea { id: rows; objectName: "Rows"; anchors { fill: parent; topMargin: 50 } }
    }
}
