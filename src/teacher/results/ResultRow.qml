import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

ListRow {
    id: row

    objectName: "ResultRow"
    height: 62

    UIStatPref {
        id: result

        bgImage: row
        num: number
        studentName: name
        speed: seconds
        actions: count
        correct: answer
        abacusStatus: presence
        errors: mistakes
        icons: marks
        batteryImg: marks.battery
        wifiImg: marks.wifi
        correctColor: Qt.tint(Theme.white, Theme.faded(Theme.leaf, 0.3))
        errorColor: Qt.tint(Theme.white, Theme.faded(Theme.berry, 0.25))
    }
    Cell { id: number; x: 18; width: 44; color: Theme.inkSoft }
    Icon {
        objectName: "Mark"
        x: 62
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        name: !result.marked ? "clock" : result.right ? "check" : "close"
        color: !result.marked ? Theme.line : Qt.darker(result.right ? Theme.leaf : Theme.berry, 1.2)
    }
    Cell { id: name; objectName: "Name"; x: 112; width: answer.x - 124; size: 30 }
    Cell { id: answer; objectName: "Answer"; x: row.width - 770; width: 140; size: 30 }
    Cell { id: mistakes; objectName: "Mistakes"; x: row.width - 620; width: 220; wrap: true; size: 26 }
    Cell { id: count; objectName: "Actions"; x: row.width - 386; width: 110; size: 26 }
    Cell { id: seconds; objectName: "Speed"; x: row.width - 256; width: 120; size: 26 }
    HeadCell { id: presence; x: row.width - 104; width: 90; size: 20 }
    DeviceMarks { id: marks; x: row.width - 104 }
}
