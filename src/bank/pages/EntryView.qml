import QtQuick
import Vandelix.Engine
import Vandelix.Bank

// One question, its field, and the way on.
BankPageFrame {
    id: view

    // A BankInputPage.
    property QtObject page
    property alias promptKey: prompt.key
    property alias icon: symbol.name
    property color accent: Theme.sky
    // Of a transfer's three; 0 for a page that stands alone.
    property int step: 0
    property alias hasKeypad: keypad.visible
    readonly property alias field: input
    readonly property alias next: next

    signal keypadClicked()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 116
        height: 116
        radius: 58
        color: view.accent

        Icon { id: symbol; anchors.centerIn: parent; name: "coin"; size: 68; color: Theme.white }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        spacing: 8
        visible: view.step > 0

        Repeater {
            model: 3

            Rectangle {
                required property int index

                width: 36
                height: 14
                radius: 7
                color: index < view.step ? view.accent : Theme.line
            }
        }
    }
    Label { id: prompt; y: 154; width: parent.width; height: 70; size: Theme.textHeading }
    Field {
        id: input

        objectName: "Input"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 234
        width: 680
        height: 100
        size: 50
        horizontalAlignment: Text.AlignHCenter
        placeholderText: "0"
        contentType: FieldBase.Integer
        characterLimit: 9
        onSubmitted: view.page.Submit()
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 366
        spacing: 20

        Button {
            id: keypad

            width: 330
            height: 84
            key: "bank_keypad"
            icon: "keypad"
            size: 28
            color: Theme.paperShade
            onClicked: view.keypadClicked()
        }
        Button {
            id: next

            objectName: "Next"
            width: 330
            height: 84
            key: "bank_next"
            icon: "forward"
            size: 28
            color: Theme.leaf
            onClicked: view.page.Submit()
        }
    }
}
