import QtQuick
import Vandelix.Engine

// The well that Field and TextBox share.
FieldBase {
    id: field

    property int size: Theme.textBody
    property string icon
    property bool editing
    property bool multiline
    property alias placeholderKey: hint.key
    property alias placeholderText: hint.text
    property int horizontalAlignment: Text.AlignLeft
    property real leftPadding: icon ? 58 : 20
    property real rightPadding: 20
    property alias framed: frame.visible

    placeholder: hint
    implicitWidth: 320
    implicitHeight: Theme.touch + 4
    opacity: enabled ? 1 : 0.55

    Rectangle {
        id: frame

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
        border { width: 3; color: field.editing ? Theme.sky : Theme.line }
    }
    Icon {
        x: 18
        anchors.verticalCenter: hint.verticalCenter
        name: field.icon
        size: 28
        color: Theme.wood
    }
    Label {
        id: hint

        x: field.leftPadding
        width: field.width - x - field.rightPadding
        height: field.multiline ? Math.min(field.height, Math.max(Theme.touch + 4, 1.6 * field.size)) : field.height
        visible: field.text === ""
        size: field.size
        color: Theme.faded(Theme.inkSoft, 0.75)
        horizontalAlignment: field.horizontalAlignment
    }
}
