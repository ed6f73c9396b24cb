import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Teacher

Item {
    objectName: "AuthPage"
    anchors.fill: parent
    visible: false

    AuthPage {
        id: page

        login: email
        password: secret
        loginPasswordPanel: form
        userSelectionPanel: profiles
        userListContent: list.column
        userTemplate: Button {
            id: entry

            objectName: "Profile"
            width: parent ? parent.width : 0
            height: 76
            color: Theme.paperShade

            // Declared as the button's own, since what lies inside it belongs to its face.
            data: UIUser { leanButton: entry; userName: name }

            Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "user"; color: Theme.teal }
            Cell { id: name; x: 72; width: parent.width - 90; size: 26 }
        }
    }
    Sheet {
        id: form

        anchors.centerIn: parent
        width: 620
        height: 370
        titleKey: "TeacherSignIn"
        accent: Theme.teal
        closable: false

        Field {
            id: email

            objectName: "Email"
            y: 12
            width: parent.width
            height: 72
            icon: "mail"
            placeholderKey: "LoginInputFieldPlaceholderText"
            onSubmitted: secret.Focus()
        }
        Field {
            id: secret

            objectName: "Password"
            y: 100
            width: parent.width
            height: 72
            icon: "key"
            rightPadding: eye.width
            contentType: FieldBase.Password
            placeholderKey: "PasswordInputFieldPlaceholderText"
            onSubmitted: page.OnStartButton()

            ToggleBase {
                id: eye

                objectName: "ShowPassword"
                anchors.right: parent.right
                width: 72
                height: parent.height
                onToggled: on => page.TogglePassword(on)

                Icon { anchors.centerIn: parent; name: eye.checked ? "eye-off" : "eye"; color: Theme.wood }
            }
        }
        Button {
            objectName: "SignIn"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 340
            height: 80
            key: "AuthorizationEnterButtonText"
            size: 28
            color: Theme.leaf
            onClicked: page.OnStartButton()
        }
    }
    Sheet {
        id: profiles

        objectName: "Profiles"
        anchors.centerIn: parent
        width: form.width
        height: Math.min(list.contentHeight + 92, 480)
        visible: false
        titleKey: "ChooseProfileText"
        accent: Theme.teal
        closable: false

        ScrollArea { id: list; anchors { fill: parent; topMargin: 8; rightMargin: -14 } }
    }
    QuietButton {
        objectName: "Quit"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        key: form.visible ? "ExitButtonText" : "BackButtonText"
        icon: form.visible ? "exit" : "back"
        color: Theme.paper
        onClicked: page.OnQuitButton()
    }
    Item {
        objectName: "SchoolsPanel"
        anchors.fill: parent
        visible: false

        SchoolsPanel { exitBtn: question.yesButton; backBtn: question.noButton }
        Backdrop {}
        QuestionCard {
            id: question

            icon: "exit"

            Label { anchors.fill: parent; key: "TeacherQuitQuestion"; size: 28 }
        }
    }
}
