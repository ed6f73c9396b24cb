import QtQuick
import Vandelix.Engine
import Vandelix.Setup

Item {
    readonly property alias scanner: scanner

    objectName: "QrScanner"
    anchors.fill: parent
    visible: false

    QrScanner { id: scanner; qrCodeWebCamRead: camera.reader }

    Backdrop {}
    Sheet {
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 640
        height: 520
        titleKey: "SetupScanCode"
        accent: Theme.teal
        onCloseClicked: scanner.Close()

        CameraWindow { id: camera; anchors { fill: parent; bottomMargin: hint.height + 8 } reader.startsByItself: false }
        Label { id: hint; anchors.bottom: parent.bottom; width: parent.width; height: 56; key: "SetupScanHint"; size: 20 }
    }
}
