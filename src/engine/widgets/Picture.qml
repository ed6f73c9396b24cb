import QtQuick
import Vandelix.Engine

// Give it a size. A drawing is rendered for that size, and only once it has been shown.
PictureBase {
    id: picture

    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment

    Image {
        id: image

        readonly property bool drawing: picture.file.endsWith(".svg")
        readonly property real density: Theme.stage.scale * Screen.devicePixelRatio

        function pixels(units) { return drawing ? Math.ceil(units * density / 16) * 16 : 0 }

        anchors.fill: parent
        source: picture.visible && width > 0 && height > 0 ? picture.address : ""
        sourceSize: Qt.size(pixels(width), pixels(height))
        fillMode: Image.PreserveAspectFit
        cache: picture.file !== ""
        // No mipmaps: the pictures are drawn near their own size, and making them costs the software renderer a
        // tenth of a second at the start.
        mipmap: false
    }
}
