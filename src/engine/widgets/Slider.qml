import QtQuick
import Vandelix.Engine

SliderBase {
    id: slider

    inset: 20
    implicitWidth: 320
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        height: 14
        radius: 7
        color: Theme.line

        Rectangle {
            width: bead.x + bead.width / 2
            height: parent.height
            radius: parent.radius
            color: slider.color
        }
    }
    Rectangle {
        id: bead

        anchors.verticalCenter: parent.verticalCenter
        x: slider.fraction * (slider.width - width)
        width: 40
        height: 40
        radius: 20
        color: Theme.white
        border { width: 8; color: slider.color }
    }
}
