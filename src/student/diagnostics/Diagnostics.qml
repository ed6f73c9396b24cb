import QtQuick
import Vandelix.Engine
import Vandelix.Student

Patch {
    objectName: "Diagnostics"
    width: parent.width
    height: 136

    UIDiagInternet { internetStatusText: internet; internetSpeedText: speed; kelintaPingText: server }

    Column {
        anchors { fill: parent; margins: 10 }

        Label { id: internet; objectName: "Internet"; width: parent.width; height: 36 }
        Label { id: speed; objectName: "Speed"; width: parent.width; height: text ? 30 : 0; size: Theme.textSmall }
        Label { id: server; objectName: "Server"; width: parent.width; height: 50; visible: false; size: 20; color: Theme.berry }
    }
}
