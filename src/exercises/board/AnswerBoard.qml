import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Exercises

// The paper board, 3.2 by 2.1 m. A number fills it; an equals sign moves aside for the answer.
GltfModel {
    id: model

    readonly property alias controller: board
    readonly property bool asking: number.text === "=" && answer.visible

    objectName: "AnswerBoard"
    source: "Furniture"
    part: "AnswerBoard"

    BoardController { id: board; numberText: number; inputField: answer }

    WorldPanel {
        z: 0.04
        width: 608
        height: 399
        metres: 3.2

        Label {
            id: number

            objectName: "Number"
            x: 18
            // Digits sit high in their line, which shows when a single one fills the board.
            y: model.asking || text.includes(" ") ? 18 : 42
            width: model.asking ? 120 : 572
            height: 372
            size: 320
        }
        Patch {
            x: 144
            y: 95
            width: 436
            height: 210
            radius: Theme.cardRadius
            visible: model.asking
            color: Theme.white
            border { width: 5; color: Theme.line }

            Label { anchors.fill: parent; anchors.topMargin: 14; visible: answer.text === ""; text: "?"; size: 150; color: Theme.line }
            Rectangle { x: 40; y: 178; width: parent.width - 80; height: 6; radius: 3; color: board.caretColor }
        }
        Field {
            id: answer

            objectName: "Answer"
            x: 144
            y: 102
            width: 436
            height: 210
            opacity: 1
            framed: false
            readOnly: true
            characterLimit: 8
            color: Theme.teal
            size: Math.min(160, 600 / Math.max(1, text.length))
            horizontalAlignment: Text.AlignHCenter
            onValueChanged: text => board.TextChange(text)
        }
    }
}
