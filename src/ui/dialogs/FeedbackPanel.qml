import QtQuick
import Vandelix.Engine
import Vandelix.Ui

Item {
    readonly property alias panel: panel

    objectName: "FeedbackPanel"
    anchors.fill: parent
    visible: false

    UIFeedbackPanel { id: panel; message: letter; email: address }

    Backdrop {}
    Sheet {
        anchors.centerIn: parent
        width: 800
        height: 460
        titleKey: "FeedbackTitle"
        accent: Theme.teal
        onCloseClicked: panel.Close()

        TextBox {
            id: letter

            objectName: "Message"
            anchors { fill: parent; topMargin: 6; bottomMargin: 88 }
            placeholderKey: "FeedbackMessagePlaceholderText"
        }
        Field {
            id: address

            objectName: "Email"
            anchors { left: parent.left; right: send.left; rightMargin: Theme.gap; verticalCenter: send.verticalCenter }
            icon: "mail"
            contentType: FieldBase.Email
            placeholderKey: "LoginInputFieldPlaceholderText"
        }
        Button {
            id: send

            objectName: "Send"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 240
            height: 68
            key: "SendButtonText"
            icon: "send"
            color: Theme.leaf
            onClicked: panel.Send()
        }
    }
}
