import QtQuick
import Vandelix.Engine

ModalWindowBase {
    id: window

    default property alias content: sheet.content
    property alias titleKey: sheet.titleKey
    property alias titleText: sheet.titleText
    property alias accent: sheet.accent
    property alias closable: sheet.closable
    property alias cardWidth: sheet.width
    property alias cardHeight: sheet.height

    anchors.fill: parent
    title: sheet.title

    Backdrop { opacity: window.presence }
    Sheet {
        id: sheet

        anchors.centerIn: parent
        width: 640
        height: 400
        scale: 0.92 + 0.08 * window.presence
        onCloseClicked: window.Close()
    }
}
