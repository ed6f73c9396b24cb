import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Item {
    anchors.fill: parent

    StartWind { id: window; versionText: version }
    ModalWindowBase {
        objectName: "StartWind"
        anchors.fill: parent

        Card {
            anchors.centerIn: parent
            width: 880
            height: 420

            Picture { x: 30; y: 55; width: 400; height: 304; file: "start/abacus.svg" }
            Column {
                x: 450
                y: 56
                width: 390
                spacing: 10

                Label { width: parent.width; height: 100; text: "Quillon"; size: 84; color: Theme.teal }
                Label { width: parent.width; height: 90; key: "TeacherTagline"; color: Theme.inkSoft }
                Button {
                    objectName: "Start"
                    width: parent.width
                    height: 84
                    key: "StartButtonText"
                    size: Theme.textHeading
                    color: Theme.leaf
                    onClicked: window.OnStartButton()
                }
                Label { id: version; objectName: "Version"; width: parent.width; height: 28; size: 16; color: Theme.inkSoft }
            }
        }
    }
}
