import QtQuick
import Vandelix.Device
import Vandelix.Engine

ButtonBase {
    objectName: "MonitorRow"
    width: parent ? parent.width : 0
    height: 84
    onClicked: row.OnClick()

    EKMonitorItem {
        id: row

        indicator: lamp
        abacusNumberText: title
        pingText: ping
        lastSeenText: seen
        powerOffIcon: powerOff
        eventsContent: marks
        eventTemplate: Item {
            height: 56
            clip: true

            EventItem { icon: arrow; eventCode: code; fullWidth: 56 }
            Patch { width: 52; height: 56; radius: 10; color: Theme.paper }
            Icon { id: arrow; x: 15; y: 6; size: 22 }
            Label { id: code; y: 30; width: 52; height: 20; size: 14 }
        }
    }
    Patch { anchors.fill: parent; color: Theme.white; border { width: 2; color: Theme.line } }
    Patch {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        color: lamp.color

        EKIndicator { id: lamp; numberText: number }
        Label { id: number; anchors.fill: parent; size: 20; color: Theme.white }
    }
    Label { id: title; x: 76; y: 6; width: 200; height: 72; size: 16; horizontalAlignment: Text.AlignLeft }
    Icon { id: powerOff; x: 276; anchors.verticalCenter: parent.verticalCenter; name: "power"; size: 24; color: Theme.berry }
    Label { id: ping; x: 310; y: 16; width: 150; height: 24; size: 16; horizontalAlignment: Text.AlignLeft }
    Label { id: seen; x: 310; y: 44; width: 150; height: 24; size: 16; horizontalAlignment: Text.AlignLeft }
    Row {
        id: marks

        anchors { left: ping.right; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 56
        clip: true
    }
}
