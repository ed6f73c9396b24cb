import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Ui

Item {
    objectName: "AuthorizationPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Authorization }
    UIAuthorizationPanel {
        id: panel

        userTemplate: ProfileEntry {}
        login: email
        password: secret
        isPasswordVisible: eye
        loginPasswordPanel: form
        userSelectionPanel: profiles
        userListContent: list.column
    }

    Logo { anchors { horizontalCenter: parent.horizontalCenter; bottom: form.top; bottomMargin: 56 } }
    Sheet {
        id: form

        objectName: "Form"
        anchors { centerIn: parent; verticalCenterOffset: 70 }
        width: 620
        height: 380
        titleKey: "AuthorizationTitle"
        accent: Theme.sun
        closable: false

        Field {
            id: email

            objectName: "Email"
            y: 12
            width: parent.width
            height: 76
            icon: "mail"
            contentType: FieldBase.Email
            readOnly: panel.logingIn
            onSubmitted: secret.Focus()
        }
        Field {
            id: secret

            objectName: "Password"
            anchors { top: email.bottom; topMargin: Theme.gap }
            width: parent.width
            height: 76
            icon: "key"
            rightPadding: eye.width
            readOnly: panel.logingIn
            onSubmitted: panel.OnStartButton()

            ToggleBase {
                id: eye

                objectName: "ShowPassword"
                anchors.right: parent.right
                width: 72
                height: parent.height
                onToggled: panel.TogglePassword()

                Icon { anchors.centerIn: parent; name: eye.checked ? "eye-off" : "eye"; color: Theme.wood }
            }
        }
        Button {
            id: enter

            objectName: "SignIn"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            width: 340
            height: 84
            visible: !panel.logingIn
            key: "AuthorizationEnterButtonText"
            size: Theme.textHeading
            color: Theme.leaf
            onClicked: panel.OnStartButton()
        }
        BeadSpinner { anchors.centerIn: enter; visible: panel.logingIn }
    }
    Sheet {
        id: profiles

        objectName: "Profiles"
        anchors { horizontalCenter: form.horizontalCenter; top: form.top }
        width: form.width
        height: Math.min(list.contentHeight + 92, 430)
        visible: false
        titleKey: "ChooseProfileText"
        accent: Theme.sun
        onCloseClicked: panel.Init()

        ScrollArea { id: list; anchors { fill: parent; topMargin: 8; rightMargin: -14 } }
    }
    Button {
        objectName: "Back"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        key: "BackButtonText"
        icon: "back"
        size: 20
        color: Theme.paperShade
        onClicked: panel.OnQuitButton()
    }
}
