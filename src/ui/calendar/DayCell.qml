import QtQuick
import Vandelix.Engine
import Vandelix.Ui

CalendarDateCell {
    id: cell

    property bool bold: true

    Text {
        anchors { fill: parent; topMargin: 2 }
        text: cell.text
        color: cell.color
        font { family: Theme.font.family; bold: cell.bold; pixelSize: cell.size; hintingPreference: Font.PreferNoHinting }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
