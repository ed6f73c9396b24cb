import QtQuick
import Vandelix.Engine

// A card with its title on a ribbon and a close button in the corner. What is declared inside lies in its body.
Card {
    id: sheet

    default property alias content: body.data
    readonly property alias title: heading
    property alias titleKey: heading.key
    property alias titleText: heading.text
    property color accent: Theme.persimmon
    readonly property alias closeButton: close
    property alias closable: close.visible
    // Off while another sheet lies over this one: the ribbon stays in place but does not show round the other's.
    property bool titleShown: true

    signal closeClicked()

    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: ribbon.visible ? 54 : Theme.margin }
    }
    Card {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        width: Math.min(heading.implicitWidth + 80, sheet.width - 130)
        height: 62
        visible: heading.text !== ""
        opacity: sheet.titleShown ? 1 : 0
        radius: 24
        color: sheet.accent
        rim: sheet.accent

        Label {
            id: heading

            anchors { fill: parent; margins: 4; leftMargin: 22; rightMargin: 22 }
            size: 30
            color: Theme.on(sheet.accent)
        }
    }
    RoundButton {
        id: close

        objectName: "Close"
        x: sheet.width - width + 16
        y: -22
        icon: "close"
        color: Theme.berry
        onClicked: sheet.closeClicked()
    }
}
