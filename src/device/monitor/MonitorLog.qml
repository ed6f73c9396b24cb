import QtQuick
import Vandelix.Device
import Vandelix.Engine

Card {
    readonly property alias view: view

    objectName: "MonitorLog"
    visible: false
    radius: Theme.radius
    color: Theme.white
    rim: Theme.line
    rimWidth: 3

    EKLogView { id: view; title: heading; logsRect: lines; selectedLogPanel: whole; selectedLogText: wholeText }

    Label { id: heading; x: 22; y: 10; width: parent.width - 110; height: 56; horizontalAlignment: Text.AlignLeft }
    RoundButton {
        anchors { top: parent.top; right: parent.right; margins: 10 }
        width: 52
        icon: "back"
        color: Theme.paperShade
        onClicked: view.Hide()
    }
    ListBox {
        id: lines

        anchors { fill: parent; margins: 12; topMargin: 74 }
        rowHeight: 34
        spacing: 0
        row: ButtonBase {
            height: 34
            onClicked: line.OnClick()

            LogItemView { id: line; messageText: message; bgImage: stripe }
            Patch { id: stripe; anchors.fill: parent; radius: 8; color: Theme.paper }
            Label {
                id: message

                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                size: 16
                wrap: false
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Item {
        id: whole

        anchors.fill: lines
        visible: false

        TextBox { id: wholeText; anchors.fill: parent; size: 16; readOnly: true }
        RoundButton {
            anchors { top: parent.top; right: parent.right; margins: 10 }
            width: 52
            icon: "close"
            color: Theme.paperShade
            onClicked: view.CloseLog()
        }
    }
}
