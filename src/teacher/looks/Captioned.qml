import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

// One control of a form, under its caption.
Item {
    default property alias control: well.data
    property alias key: caption.key

    height: 86

    HeadCell { id: caption; x: 6; width: parent.width - 12; height: 26 }
    Item { id: well; anchors { fill: parent; topMargin: 28 } }
}
