import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Ui

Item {
    objectName: "LoadingPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Loading }
    UILoadingPanel { progressBar: bar; animImage: spinner }

    Backdrop { color: Theme.faded(Theme.night, 0.35) }
    Card {
        anchors.centerIn: parent
        width: 440
        height: 190

        BeadSpinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: -26 } }
        FillBar { id: bar; objectName: "Progress"; anchors.centerIn: spinner; height: 30; visible: false }
        Label { x: 30; y: 116; width: parent.width - 2 * x; height: 44; key: "LoadingText"; size: 28 }
    }
}
