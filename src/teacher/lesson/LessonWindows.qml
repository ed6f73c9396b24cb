import QtQuick
import Vandelix.Engine
import Vandelix.Ui
import Vandelix.Teacher

Item {
    anchors.fill: parent

    Item {
        anchors.fill: parent

        SetAbacusToStudWind { dropdown: devices; noBtn: assign.noButton; yesBtn: assign.yesButton }
        FormDialog {
            id: assign

            objectName: "SetAbacusToStudWind"
            cardHeight: 276
            titleKey: "TeacherAbacus"
            yesButton.key: "TeacherSave"

            Captioned { width: parent.width; key: "TeacherFreeAbacuses"; Dropdown { id: devices; objectName: "Devices"; anchors.fill: parent; DropdownEx {} } }
        }
    }
    Item {
        anchors.fill: parent

        EndLessonWind { yesBtn: ending.yesButton }
        FormDialog {
            id: ending

            objectName: "EndLessonWind"
            cardHeight: 290
            titleKey: "TeacherLesson"

            Label { anchors.fill: parent; key: "TeacherEndQuestion" }
        }
    }
    Item {
        anchors.fill: parent

        LessonContinueWind { id: extension; dropdownMinutes: minutes; buttonText: timeUp.yesButton; timerText: seconds }
        FormDialog {
            id: timeUp

            objectName: "LessonContinueWind"
            cardHeight: 440
            titleKey: "TeacherTimeUp"
            accent: Theme.persimmon
            closable: false
            yesButton { key: ""; onClicked: extension.AddMinutes() }
            noButton { key: "TeacherEndLesson"; onClicked: extension.OnStopLesson() }

            Label { width: parent.width; height: 64; key: "TeacherTimeUpText" }
            Label { id: seconds; objectName: "Seconds"; y: 66; width: parent.width; height: 120; size: 96; color: Theme.persimmon }
            Dropdown {
                id: minutes

                objectName: "Extension"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 196
                width: 560
                onPicked: extension.OnSelectedMinutes()
            }
        }
    }
}
