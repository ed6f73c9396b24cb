import QtQuick
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// The day's homework: the next set, or the news that there is none, and the way in.
Card {
    id: card

    readonly property alias submitButton: start
    readonly property alias manualPanel: manual
    readonly property alias autoPanel: automatic
    readonly property bool hasSet: manualSet.visible || autoSet.visible
    // The next set's `GameType` by the old server's numbers, or -1.
    readonly property int game: manualSet.visible ? manualSet.panel.game : autoSet.visible ? autoSet.panel.game : -1
    readonly property bool hasNews: strip.visible || finished.visible || (cycles.visible && cycles.label.text !== "")

    signal submitted()

    component Ribbon: Card {
        readonly property alias label: label

        anchors.horizontalCenter: parent.horizontalCenter
        y: -32
        width: Math.min(label.implicitWidth + 80, card.width - 80)
        height: 60
        radius: 24
        color: Theme.teal
        rim: color

        Label { id: label; anchors { fill: parent; margins: 4; leftMargin: 22; rightMargin: 22 } size: 28; color: Theme.white }
    }

    component SetView: NextSetView {
        anchors { fill: parent; margins: 30; topMargin: 44; bottomMargin: 112 }
    }

    component Cancel: Button {
        objectName: "CancelHomework"
        x: 30
        y: start.y
        width: 290
        height: start.height
        key: "homework_free_play"
        color: Theme.paperShade
    }

    objectName: "HomeworkCard"
    width: 780
    height: 400

    BeadSpinner { anchors { centerIn: parent; verticalCenterOffset: -40 } visible: !card.hasSet && !card.hasNews }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: finished.visible ? 44 : 90
        spacing: 18
        visible: card.hasNews && !card.hasSet

        Repeater {
            model: [84, 120, 84]

            Rectangle {
                required property int modelData
                required property int index

                y: 120 - height
                width: modelData
                height: width
                radius: width / 2
                color: [Theme.sky, Theme.sun, Theme.plum][index]

                Icon {
                    anchors.centerIn: parent
                    name: finished.visible ? ["star", "trophy", "star"][parent.index] : ["note", "sun", "heart"][parent.index]
                    size: parent.width * 0.6
                    color: Theme.white
                }
            }
        }
    }

    Item {
        objectName: "ManualHomework"
        anchors.fill: parent

        UIHomework { id: manual; headerText: strip.label; gamePanel: manualSet.panel; cancelButton: manualCancel }
        Ribbon { id: strip; objectName: "HomeworkHeader" }
        SetView { id: manualSet }
        Cancel { id: manualCancel; onClicked: manual.OnCancel() }
    }

    Item {
        objectName: "AutoHomework"
        anchors.fill: parent

        UIAutoHomework {
            id: automatic
            cyclesTxt: cycles.label
            finishedMessage: finished
            setPanel: autoSet.panel
            cancelButton: autoCancel
            anotherButton: another
        }
        Ribbon { id: cycles; objectName: "Cycles"; opacity: label.text !== "" ? 1 : 0 }
        SetView { id: autoSet }
        Label { id: finished; x: 50; y: 174; width: parent.width - 100; height: 110; visible: false; size: Theme.textHeading }
        Cancel { id: autoCancel; visible: false; onClicked: automatic.OnCancel() }
        // Takes the place of the cancel button, since the start button then leads out too.
        Cancel {
            id: another
            objectName: "AnotherCycle"
            visible: false
            key: "homework_another_cycle"
            icon: "refresh"
            color: Theme.sky
            onClicked: automatic.OnCyecleCompleteSubmit()
        }
    }

    Button {
        id: start
        objectName: "StartHomework"
        x: 340
        y: parent.height - height - 26
        width: parent.width - x - 30
        height: 74
        key: card.hasSet ? "StartButtonText" : "ContinueButtonText"
        icon: card.hasSet ? "play" : "forward"
        size: Theme.textHeading
        color: Theme.leaf
        onClicked: card.submitted()
    }
}
