import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Item {
    component Detail: Item {
        readonly property alias value: value
        property alias key: caption.key

        width: parent.width
        height: 48
        visible: value.text !== ""

        HeadCell { id: caption; width: 160; size: 20 }
        Cell { id: value; x: 170; width: parent.width - x }
    }

    anchors.fill: parent

    Item {
        anchors.fill: parent

        StudentWind { studName: pupil; group: group.value; teacher: teacher.value; gmail: mail.value; status: standing.value }
        ModalWindow {
            objectName: "StudentWind"
            cardHeight: details.height + 56

            Column {
                id: details

                width: parent.width

                Cell { id: pupil; width: parent.width - 30; height: 60; size: 36; color: Theme.teal }
                Detail { id: group; key: "TeacherGroup" }
                Detail { id: teacher; key: "TeacherTeacher" }
                Detail { id: mail; key: "LoginInputFieldPlaceholderText" }
                Detail { id: standing; key: "TeacherStatus" }
            }
        }
    }
    Item {
        anchors.fill: parent

        AddGuestWind { id: guest; nameInputField: name }
        FormDialog {
            objectName: "AddGuestWind"
            cardHeight: 276
            titleKey: "TeacherAddGuest"
            yesButton { key: "TeacherSave"; enabled: name.text.trim() !== ""; onClicked: guest.AddGuest() }

            Captioned {
                width: parent.width; key: "TeacherName"
                Field { id: name; objectName: "Name"; anchors.fill: parent; characterLimit: 30 }
            }
        }
    }
}
