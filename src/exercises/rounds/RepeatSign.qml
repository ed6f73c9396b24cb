import QtQuick
import Vandelix.Engine

// Blinks while an exercise is played for the second time.
Patch {
    objectName: "RepeatSign"
    width: caption.implicitWidth + 84
    height: 52
    radius: 26
    color: Theme.sun
    visible: false

    Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "refresh"; size: 28 }
    Label { id: caption; x: 56; height: parent.height; key: "repeat_sign" }
}
