import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Item {
    component Question: FormDialog {
        property alias key: question.key
        property alias mac: address.text

        Label { id: question; width: parent.width; height: 110 }
        Label { id: address; y: 110; width: parent.width; height: 36; color: Theme.inkSoft }
    }

    anchors.fill: parent

    Item {
        anchors.fill: parent

        UpdateAbacusWind { saveBtn: update.yesButton; macInpF: address; codeInpF: code }
        FormDialog {
            id: update

            objectName: "UpdateAbacusWind"
            cardHeight: 370
            titleKey: "TeacherAbacus"
            yesButton.key: "TeacherSave"

            Column {
                width: parent.width
                spacing: 8

                Captioned { width: parent.width; key: "TeacherMac"; Field { id: address; objectName: "Mac"; anchors.fill: parent } }
                Captioned { width: parent.width; key: "TeacherCode"; Field { id: code; anchors.fill: parent } }
            }
        }
    }
    Item {
        anchors.fill: parent

        TestSensorsWind { id: sensors }
        Question {
            objectName: "TestSensorsWind"
            titleKey: "TeacherSensors"
            key: "TeacherSensorsQuestion"
            mac: sensors.mac
            yesButton.onClicked: sensors.TestSensors()
        }
    }
    Item {
        anchors.fill: parent

        ResetAbacusWind { id: reset }
        Question {
            objectName: "ResetAbacusWind"
            titleKey: "TeacherAbacus"
            key: "TeacherResetQuestion"
            mac: reset.mac
            yesButton.onClicked: reset.Reset()
        }
    }
}
