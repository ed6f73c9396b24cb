import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Teacher

// Lies over the grandpa's room, and keeps presses from its props.
SurfaceBase {
    component Lamp: Patch {
        readonly property alias light: light
        property alias tint: light.color
        property alias text: number.text

        width: 200
        height: 200
        radius: 100

        Patch {
            id: light

            anchors.fill: parent
            radius: 100

            Label { id: number; anchors.fill: parent; size: 130; color: Theme.on(light.color) }
        }
    }

    objectName: "GamePanel"
    anchors.fill: parent
    visible: false

    GamePanel {
        id: panel

        indicators: [three.light, two.light, one.light]
        indicatorsScreen: countdown
        gameScreen: numbers
        firstScr: displayScreen
        secondScr: answerScreen
        displayText: display
        manualResultButton: manual
        checkButton: check
        resultInputField: answer
        hintText: progress
        verdictText: verdict
        abacusSprite: "abacus"
        brainSprite: "brain"
        modeImage: mode
    }
    Item {
        id: displayScreen

        anchors.fill: parent

        // Gives way to the grandpa once the answer is in.
        Card {
            anchors { fill: parent; margins: 24; topMargin: 88; bottomMargin: 96 }
            visible: verdict.text === ""

            Row {
                id: countdown

                objectName: "Countdown"
                anchors.centerIn: parent
                spacing: 48

                Lamp { id: three; text: "3"; tint: Theme.berry }
                Lamp { id: two; text: "2"; tint: Theme.sun }
                Lamp { id: one; text: "1"; tint: Theme.leaf }
            }
            Item {
                id: numbers

                anchors { fill: parent; margins: 30 }

                Label { id: display; objectName: "Display"; anchors.fill: parent; size: 380 }
            }
        }
        Button {
            id: manual

            objectName: "ToAnswer"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24; bottomMargin: 12 }
            width: 260
            icon: "equals"
            key: "TeacherAnswer"
            color: Theme.leaf
            onClicked: panel.ShowScreen(1)
        }
    }
    Card {
        id: answerScreen

        objectName: "AnswerScreen"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 92 }
        width: 760
        height: 140
        visible: false

        Field {
            id: answer

            objectName: "ClassAnswer"
            x: 22
            y: 22
            width: 430
            height: 96
            size: 60
            contentType: FieldBase.Integer
            characterLimit: 9
            horizontalAlignment: Text.AlignHCenter
            placeholderText: "?"
        }
        Button { id: check; objectName: "Check"; x: 470; y: 22; width: 268; height: 96; icon: "check"; key: "TeacherCheck"; size: 28; color: Theme.leaf }
    }
    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 92 }
        width: 620
        height: 110
        visible: verdict.text !== ""

        Cell { x: 32; width: 290; key: "TeacherRightAnswer"; size: 28 }
        Label { id: verdict; objectName: "Verdict"; x: 330; width: 260; height: parent.height; size: 68 }
    }
    Patch {
        x: 24
        y: parent.height - height - 16
        width: progress.width + 88
        height: 56
        visible: progress.visible
        color: Theme.paper

        Icon { id: mode; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.teal }
    }
    Label { id: progress; objectName: "Progress"; x: 92; y: parent.height - height - 16; width: Math.min(implicitWidth, 860); height: 56; wrap: false }
    QuietButton { objectName: "CancelGame"; x: 24; y: 16; icon: "stop"; key: "TeacherStop"; color: Theme.paper; onClicked: panel.OnCancelGame() }
    LessonClock { x: parent.width - width - 24; y: 16 }
}
