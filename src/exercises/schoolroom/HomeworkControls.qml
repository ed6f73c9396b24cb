import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The buttons around a homework set, and the runner that plays it at a desk.
Item {
    id: controls

    required property HomeworkDesk desk
    required property var camera
    required property var sceneCamera
    readonly property bool multiplying: help.visible

    objectName: "HomeworkControls"
    anchors.fill: parent

    NewRoomController {
        id: runner
        mainCamera: controls.camera
        sceneCamera: controls.sceneCamera
        abacusCamera: controls.desk.atBeads
        abacusMultCamera: controls.desk.atProduct
        abacus: controls.desk.abacus
        displayInput: controls.desk.answer
        numpadInput: pad.input
        submitButton: asking
        multipleHelpButton: help
        anotherTryPanel: anotherTry
        schoolTypes: SchoolType { mode: SchoolType.Homework; objects: [controls.desk] }
    }

    Connections {
        target: controls.desk.abacus
        function onAnswerChecked(isRight) { runner.CheckAnswer(isRight) }
    }

    Numpad { id: pad; objectName: "HomeworkPad" }

    // The pad has a submit key of its own.
    Item {
        id: asking
        anchors.fill: parent
        visible: false

        Card {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
            width: Math.min(prompt.implicitWidth + 64, 900)
            height: 64
            visible: !pad.visible

            Label { id: prompt; anchors { fill: parent; margins: 8 } key: "homework_set_beads"; size: 28 }
        }
        SubmitAnswer { visible: !pad.visible; onClicked: runner.OnSubmit() }
    }

    Button {
        id: help
        objectName: "MultiplicationHelp"
        anchors { right: pad.right; bottom: pad.top; bottomMargin: Theme.gap }
        width: pad.width
        visible: false
        key: "homework_help"
        icon: "sound"
        color: Theme.sun
        onClicked: runner.OnHelp()
    }

    // Clear of the toy that leads back to the shelf.
    AnotherTryCard {
        id: anotherTry
        objectName: "HomeworkAnotherTry"
        anchors.horizontalCenterOffset: 250
        onAccepted: runner.AnotherTry()
        onDenied: runner.Skip()
    }
}
