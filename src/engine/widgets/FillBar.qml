import QtQuick
import Vandelix.Engine

FillBarBase {
    id: bar

    property alias trackColor: track.color

    implicitWidth: 320
    implicitHeight: 22

    Rectangle {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Theme.line

        Rectangle {
            visible: bar.fillAmount > 0
            width: height + Math.min(bar.fillAmount, 1) * (track.width - height)
            height: track.height
            radius: track.radius
            color: bar.color
        }
    }
}
