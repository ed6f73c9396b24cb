import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

// A window with two answers below what is declared inside.
ModalWindow {
    id: dialog

    default property alias form: form.data
    readonly property alias yesButton: yes
    readonly property alias noButton: no

    accent: Theme.teal
    cardHeight: 320

    content: [
        Item { id: form; anchors { fill: parent; bottomMargin: 80 } },
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 20

            Button { id: no; objectName: "No"; width: 270; key: "TeacherCancel"; color: Theme.paperShade; onClicked: dialog.Close() }
            Button { id: yes; objectName: "Yes"; width: 270; key: "YesButtonText"; color: Theme.leaf }
        }
    ]
}
