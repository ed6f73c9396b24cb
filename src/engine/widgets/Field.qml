import QtQuick
import Vandelix.Engine

FieldFrame {
    id: field

    editor: input
    editing: input.activeFocus

    TextInput {
        id: input

        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        clip: contentWidth > width
        color: field.color
        selectionColor: Theme.sky
        font { family: Theme.font.family; bold: true; pixelSize: field.size }
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        readOnly: field.readOnly
        activeFocusOnPress: !readOnly
        activeFocusOnTab: !readOnly || activeFocus
        echoMode: field.contentType === FieldBase.Password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: [Qt.ImhNone, Qt.ImhDigitsOnly, Qt.ImhFormattedNumbersOnly, Qt.ImhEmailCharactersOnly,
                           Qt.ImhSensitiveData][field.contentType]

        onTextEdited: field.TakeEdit(text)
        onEditingFinished: field.EndEdit()
        onAccepted: field.Submit()
        onVisibleChanged: if (!visible) focus = false
    }
}
