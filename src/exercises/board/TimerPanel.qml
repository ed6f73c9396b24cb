import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises

Item {
    objectName: "TimerPanel"
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
    width: 150
    height: 52
    visible: false

    ShellPanel { role: ShellPanel.Timer }
    UITimerPanel { background: ground; timerLabel: time }

    Patch { id: ground; anchors.fill: parent; radius: 26; visible: time.text !== "" }
    Label { id: time; anchors.fill: parent; size: Theme.textHeading; color: Theme.white }
}
