import QtQuick
import Vandelix.Engine

IconBase {
    id: icon

    property real size: 32

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.max(1, Math.ceil(width * Theme.stage.scale * Screen.devicePixelRatio))

        anchors.centerIn: parent
        width: Math.min(icon.width, icon.height)
        height: width
        opacity: icon.color.a
        // Drawn only once it is shown: a hidden panel's icons would slow the start.
        source: icon.visible && icon.name ? "image://icon/" + String(icon.color).slice(-6) + "/" + icon.name : ""
        sourceSize: Qt.size(pixels, pixels)
    }
}
