import QtQuick
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// The number pad, at the right edge. The keyboard presses its keys.
Card {
    readonly property alias input: pad
    readonly property alias submitKey: submit

    component Key: Button {
        width: 68
        height: 84
        iconSize: 36
    }

    objectName: "Numpad"
    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter; verticalCenterOffset: 130 }
    width: keys.width + 28
    height: keys.height + 30
    radius: 28
    visible: false

    UINumpadInput { id: pad }

    Grid {
        id: keys

        anchors.centerIn: parent
        columns: 3
        columnSpacing: 6
        rowSpacing: 8

        Repeater {
            model: 9

            Key {
                id: digit

                required property int index

                objectName: "Key" + (index + 1)
                text: index + 1
                size: 42
                color: Theme.teal
                onClicked: {
                    digitKey.LogOnClick()
                    pad.OnEnterSymbol(text)
                }

                KeyButton { id: digitKey; key: Qt.Key_1 + digit.index }
            }
        }
        Key {
            objectName: "Backspace"
            icon: "backspace"
            color: Theme.persimmon
            onClicked: {
                backspaceKey.LogOnClick()
                pad.OnBackspase()
            }

            KeyButton { id: backspaceKey; key: Qt.Key_Backspace }
        }
        Key {
            objectName: "Key0"
            text: "0"
            size: 42
            color: Theme.teal
            onClicked: {
                zeroKey.LogOnClick()
                pad.OnEnterSymbol(text)
            }

            KeyButton { id: zeroKey; key: Qt.Key_0 }
        }
        Key {
            id: submit
            objectName: "Submit"
            icon: "check"
            color: Theme.leaf
            onClicked: {
                returnKey.LogOnClick()
                pad.OnSubmit()
            }

            KeyButton { id: returnKey; key: Qt.Key_Return }
            KeyButton { key: Qt.Key_Enter }
        }
    }
}
