import QtQuick
import Vandelix.Engine

FieldFrame {
    id: field

    editor: input
    editing: input.activeFocus
    multiline: true
    implicitHeight: 180

    Flickable {
        id: view

        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding; margins: 17 }
        contentHeight: input.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input

            width: view.width
            height: Math.max(implicitHeight, view.height)
            color: field.color
            selectionColor: Theme.sky
            font { family: Theme.font.family; bold: true; pixelSize: field.size }
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: field.readOnly
            activeFocusOnTab: true

            onTextChanged: field.TakeEdit(text)
            onEditingFinished: field.EndEdit()
            onVisibleChanged: if (!visible) focus = false
            onCursorRectangleChanged: view.contentY = Math.min(cursorRectangle.y, Math.max(view.contentY, cursorRectangle.bottom - view.height))
        }
    }
}
