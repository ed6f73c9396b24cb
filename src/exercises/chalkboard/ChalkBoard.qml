import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Exercises

// What is written on the classroom's slate.
Node {
    property alias abacus: board.abacus
    readonly property alias board: board

    // A field in chalk. Only the number pad writes into it.
    component Writing: FieldBase {
        id: field

        property alias hintKey: hint.key
        property bool active

        height: 130

        Label {
            anchors.fill: parent
            size: 104
            wrap: false
            color: field.color
            text: field.text.replace("*", " × ").replace("+", " + ").replace("-", " − ")
        }
        Label { id: hint; anchors.fill: parent; visible: field.active && field.text === ""; size: 32; color: Theme.faded(Theme.paper, 0.55) }
        Rectangle { y: parent.height; width: parent.width; height: 6; radius: 3; visible: field.active; color: Theme.sun }
    }

    component Invitation: Label {
        x: 50
        y: 36
        width: parent.width - 100
        height: 190
        size: 60
        color: Theme.paper
    }

    objectName: "ChalkBoard"

    Collider { size: Qt.vector3d(3.3, 1.6, 0.1) }
    SchoolBoard {
        id: board
        startText: invitation
        startGuestText: guestInvitation
        exampleField: example
        resultField: result
        equalSignText: equals
        typingColor: Theme.paper
        correctColor: Qt.lighter(Theme.leaf, 1.4)
        incorrectColor: Qt.lighter(Theme.berry, 1.3)
    }

    WorldPanel {
        width: 792
        height: 384
        metres: 3.3

        Invitation { id: invitation; key: "school_board_start"; visible: false }
        Invitation { id: guestInvitation; key: "school_board_start_guest"; visible: false }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 244
            spacing: 24
            visible: invitation.visible || guestInvitation.visible

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "pencil"; size: 72; color: Theme.sun }
            Label { width: implicitWidth; height: 96; size: 72; text: "1 + 2 = ?"; color: Theme.sun }
        }

        Writing {
            id: example
            objectName: "ExampleField"
            x: 50
            y: 40
            width: 692
            characterLimit: 11
            active: board.typingExample
            hintKey: "school_board_example"
            onValueChanged: text => board.OnExampleValueChanged(text)
        }
        Label { id: equals; x: 120; y: 200; width: 90; height: 130; size: 104; text: "="; color: Theme.paper }
        Writing {
            id: result
            objectName: "ResultField"
            x: 220
            y: 200
            width: 400
            characterLimit: 10
            active: board.typingResult
            hintKey: "school_board_result"
            onValueChanged: text => board.OnResultValueChange(text)
        }
    }
}
