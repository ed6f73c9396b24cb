import QtQuick
import Vandelix.Engine
import Vandelix.Lessons

// The step counter between the buttons that move the lesson by hand.
Patch {
    readonly property alias controller: controller
    readonly property alias counter: counter

    objectName: "StepButtons"
    width: row.width + 16
    height: 76
    radius: height / 2
    visible: false
    blocking: true
    color: Theme.faded(Theme.paper, 0.92)

    StatesController { id: controller; toFirstStateBtn: first; backStateBtn: back; nextStateBtn: next; toLastStateBtn: last }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        RoundButton { id: first; objectName: "FirstStep"; width: Theme.touch; icon: "skip-back"; color: Theme.wood }
        RoundButton { id: back; objectName: "PreviousStep"; width: Theme.touch; icon: "chevron-left"; color: Theme.wood }
        Label { id: counter; objectName: "StepCounter"; width: 88; height: first.height; wrap: false }
        RoundButton { id: next; objectName: "NextStep"; width: Theme.touch; icon: "chevron-right"; color: Theme.wood }
        RoundButton { id: last; objectName: "LastStep"; width: Theme.touch; icon: "skip"; color: Theme.wood }
    }
}
