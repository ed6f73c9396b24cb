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
        width: name.width + 66
        height: 46
        radius: 23
        color: Theme.paper
        border { width: 3; color: Theme.wood }

        Label { id: name; x: 44; width: Math.min(implicitWidth, 240); height: parent.height; size: 20 }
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
