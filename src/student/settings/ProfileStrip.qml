import QtQuick
import Vandelix.App
import Vandelix.Device
import Vandelix.Engine
import Vandelix.Student

Item {
    objectName: "ProfileStrip"
    x: Theme.gap
    y: 12
    width: plate.x + plate.width
    height: 72
    visible: false

    ShellPanel { role: ShellPanel.Profile }
    UIProfilePanel { id: panel; userName: name; userImage: picture; ekButton: device.status }

    Patch {
        id: plate

        x: 40
        y: 10
        width: shown.width + 66
        height: 46
        radius: 23
        color: Theme.paper
        border { width: 3; color: Theme.wood }

        Item {
            id: shown

            x: 44
            width: Math.min(240, (name.text ? name : guest).implicitWidth)
            height: parent.height

            Label { id: name; objectName: "UserName"; anchors.fill: parent; size: 20 }
            Label { id: guest; anchors.fill: parent; visible: name.text === ""; key: "guest_name"; size: 20 }
        }
    }
    DeviceButton { id: device; width: 72; height: 72; visible: panel.hasDeviceButton }
    Patch {
        width: 68
        height: 68
        radius: 34
        visible: !panel.hasDeviceButton
        color: Theme.teal
        border { width: 3; color: Theme.paper }

        Icon { anchors.centerIn: parent; name: "user"; size: 36; color: Theme.white }
        Picture { id: picture; anchors { fill: parent; margins: 4 } }
    }
}
