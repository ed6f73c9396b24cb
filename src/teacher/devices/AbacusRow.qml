import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

ListRow {
    objectName: "AbacusRow"

    UIAbacus {
        id: device

        bg: marks
        toggle: selection
        num: number
        mac: address
        code: serial
        sticker: tag
        status: silent
        batteryImg: marks.battery
        wifiImg: marks.wifi
        updateAbacus: edit
        testSensors: sensors
        resetAbacus: reset
    }
    CheckBox { id: selection; objectName: "Select"; x: 6; y: 4; onToggled: device.OnSelected() }
    Cell { id: number; x: 68; width: 40; color: Theme.inkSoft }
    Cell { id: address; objectName: "Mac"; x: 112; width: 250; size: 21 }
    Cell { id: serial; x: 372; width: 110; size: 21 }
    Cell { id: tag; x: 492; width: 130; size: 21 }
    DeviceMarks { id: marks; x: buttons.x - 116 }
    HeadCell { id: silent; x: buttons.x - 140; width: 130; key: "OfflineText"; horizontalAlignment: Text.AlignHCenter }
    Row {
        id: buttons

        anchors { right: parent.right; rightMargin: 8 }
        y: 5
        spacing: 6

        QuietButton { id: edit; objectName: "Edit"; icon: "pencil" }
        QuietButton { id: sensors; objectName: "TestSensors"; icon: "bulb" }
        QuietButton { id: reset; objectName: "Reset"; icon: "refresh" }
    }
}
