import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The homework clock, on the lower bar of the abacus.
Item {
    readonly property alias view: view

    objectName: "RoomClock"
    anchors.fill: parent

    TimerView { id: view; timerImage: setLeft; seqTimerImage: numberShown; timerText: time; pause: standing; timer: running }

    Patch {
        id: face
        width: 270
        height: parent.height
        radius: height / 2
        visible: time.text !== ""
        color: Theme.paper

        Icon { id: running; x: 16; anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 44; color: Theme.leaf }
        Icon { id: standing; x: 16; anchors.verticalCenter: parent.verticalCenter; name: "pause"; size: 44; color: Theme.inkSoft }
        Label { id: time; objectName: "TimeLeft"; anchors { fill: parent; leftMargin: 66; rightMargin: 18 } size: 48; wrap: false }
    }
    Column {
        anchors { left: face.visible ? face.right : parent.left; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        spacing: 8

        FillBar { id: setLeft; width: parent.width; height: 26; visible: face.visible; trackColor: Theme.woodDark }
        FillBar { id: numberShown; width: parent.width; height: 18; color: Theme.sun; trackColor: Theme.woodDark }
    }
}
