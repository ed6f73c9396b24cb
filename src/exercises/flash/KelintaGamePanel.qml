import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

// What lies around the answer board during a flash exercise.
Item {
    objectName: "KelintaGamePanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.KelintaGame }
    UIKelintaGamePanel {
        id: panel

        dateText: date
        inGameCountBckg: left
        inGameCountText: count
        anotherTryPanel: anotherTry
        repeatText: sign
    }

    CornerButton { objectName: "Close"; icon: "close"; onClicked: panel.OnClose() }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 110; bottom: parent.bottom; bottomMargin: 24 }
        height: 68
        spacing: Theme.gap

        Patch {
            width: 300
            height: 68
            visible: date.text !== ""
            color: Theme.paper

            Label { id: date; objectName: "Date"; anchors { fill: parent; margins: 6 } size: 20 }
        }
        Patch {
            id: left

            objectName: "GamesLeft"
            width: 130
            height: 68
            radius: 34
            color: Theme.plum

            Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "flag"; color: Theme.white }
            Label { id: count; x: 58; width: 58; height: parent.height; size: Theme.textHeading; color: Theme.white }
        }
        RepeatSign { id: sign; y: 8 }
    }

    AnotherTryCard { id: anotherTry; onAccepted: panel.OnAcceptReplay(); onDenied: panel.OnDenyReplay() }
}
