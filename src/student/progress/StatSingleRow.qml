import QtQuick
import Vandelix.Engine
import Vandelix.Student

// One result: its time, game, topic, digits, speed and count.
Patch {
    id: row

    width: parent ? parent.width : 0
    height: Theme.touch

    UIStatSingleDateItem { id: item }

    Row {
        anchors.centerIn: parent

        Repeater {
            model: item.cells

            Label { required property string modelData; width: (row.width - 120) / 6; height: row.height; text: modelData; size: 20 }
        }
        Icon { width: 48; height: 30; y: 15; name: ["abacus", "bulb", "play"][item.calculate]; color: Theme.wood }
        Icon { width: 48; height: 30; y: 15; name: item.result ? "check" : "close"; color: item.result ? Theme.leaf : Theme.berry }
    }
}
