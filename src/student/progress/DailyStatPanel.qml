import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Net
import Vandelix.Student

Item {
    component Tab: ToggleBase {
        property alias key: label.key
        property alias text: label.text

        exclusive: true
        height: Theme.touch

        Patch { anchors.fill: parent; color: parent.checked ? Theme.sun : Theme.paperShade }
        Label { id: label; anchors { fill: parent; margins: 6 } size: 20 }
    }
    component Answers: Patch {
        id: answers

        property alias key: heading.key
        property alias icon: mark.name
        property alias accent: mark.color
        readonly property alias rows: area.column

        width: (parent.width - Theme.gap) / 2
        height: parent.height

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Icon { id: mark; height: 60 }
            Label { id: heading; height: 60 }
        }
        ScrollArea { id: area; anchors { fill: parent; margins: 14; rightMargin: 2; topMargin: 60 } }
        Label { anchors { fill: parent; margins: 40 } visible: area.column.children.length === 0; key: "StatNoAnswers"; color: Theme.inkSoft }
    }

    objectName: "DailyStatPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.KelintaNewStat }
    UINewStatPanel { id: panel; digitsToggles: [one, two, three, four]; _uIDisplayData: display }
    UIDisplayData {
        id: display

        parentAbacus: onAbacus.rows
        parentMind: inMind.rows
        itemViewTemplate: Patch {
            width: parent ? parent.width : 0
            height: 72
            color: Theme.white

            ItemView { id: item; label: speed; childLabel: count; simulatorIcon: freePlay }
            Icon { id: freePlay; x: 12; y: 22; size: 28; name: "play"; color: Theme.teal }
            Label { id: speed; x: 46; width: 130; height: parent.height }
            FillBar { x: 186; y: 25; width: parent.width - 330; fillAmount: item.share }
            Label { id: count; x: parent.width - 134; width: 124; height: parent.height; size: 28 }
        }
    }

    Backdrop {}
    Sheet {
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 1180
        height: 620
        titleText: panel.day
        accent: Theme.teal
        onCloseClicked: panel.Close()

        Row {
            id: games

            width: parent.width
            spacing: 10

            Repeater {
                model: [[GameType.Dad, 0], [GameType.Flash, 1], [GameType.FlashMinus, 2], [GameType.Mult, 4], [GameType.GuessNumber, 5]]

                Tab {
                    id: game

                    required property var modelData
                    required property int index

                    width: (games.width - 40) / 5
                    key: "MiniGameName" + modelData[1]
                    checked: index === 0
                    onToggled: on => { if (on) panel.PressedTypeGameToggle(modelData[0]) }

                    GameModeToggle { gameType: game.modelData[0] }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            spacing: 10

            Label { height: Theme.touch; key: "StatDigits"; color: Theme.inkSoft }
            Tab { id: one; width: 80; text: "1"; checked: true; onToggled: on => { if (on) panel.PressedDigitToggle(1) } }
            Tab { id: two; width: 80; text: "2"; onToggled: on => { if (on) panel.PressedDigitToggle(2) } }
            Tab { id: three; width: 80; text: "3"; onToggled: on => { if (on) panel.PressedDigitToggle(3) } }
            Tab { id: four; width: 80; text: "4"; onToggled: on => { if (on) panel.PressedDigitToggle(4) } }
        }
        Row {
            anchors { fill: parent; topMargin: 148 }
            spacing: Theme.gap

            Answers { id: onAbacus; objectName: "OnAbacus"; key: "StatOnAbacus"; icon: "abacus"; accent: Theme.persimmon }
            Answers { id: inMind; objectName: "InMind"; key: "StatInMind"; icon: "bulb"; accent: Theme.plum }
        }
    }
}
