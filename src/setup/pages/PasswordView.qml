import QtQuick
import Vandelix.Engine
import Vandelix.Setup

IllustratedPage {
    readonly property alias page: page

    component Complaint: Label {
        width: parent.width
        visible: false
        size: 19
        color: Theme.berry
        horizontalAlignment: Text.AlignLeft
    }

    objectName: "PasswordPage"
    headingKey: "SetupHomeTitle"
    picture: "setup/home.svg"
    pictureShare: 0.36
    spacing: 12

    PasswordPage {
        id: page

        isRefresh: true
        qrScannerButton: scan
        ssidText: name
        ssidInputField: nameField
        passwordInputField: password
        errorText: tooFast
        errorConnectText: refused
        errorName: reserved
        errorLength: tooLong
    }
    Label { width: parent.width; key: "SetupHomeHint"; size: 19; color: Theme.inkSoft; horizontalAlignment: Text.AlignLeft }
    Item {
        width: parent.width
        height: edit.height

        Patch {
            id: well

            anchors { left: parent.left; right: edit.left; rightMargin: 12 }
            height: parent.height

            Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "wifi"; size: 28; color: Theme.wood }
            Label {
                id: name

                objectName: "NetworkName"
                anchors { fill: parent; leftMargin: 58; rightMargin: 16 }
                wrap: false
                horizontalAlignment: Text.AlignLeft
            }
        }
        Field { id: nameField; objectName: "Name"; anchors.fill: well; icon: "wifi"; placeholderKey: "SetupNetworkName" }
        Button {
            id: edit

            objectName: "EditName"
            anchors.right: parent.right
            width: height
            icon: nameField.visible ? "check" : "pencil"
            color: Theme.paperShade
            onClicked: page.EditSsid()
        }
    }
    Item {
        width: parent.width
        height: reveal.height

        Field {
            id: password

            objectName: "Password"
            width: well.width
            icon: "key"
            placeholderKey: "PasswordInputFieldPlaceholderText"
            contentType: reveal.showsPassword ? FieldBase.Standard : FieldBase.Password
        }
        Button {
            id: reveal

            property bool showsPassword: false

            anchors.right: parent.right
            width: height
            icon: showsPassword ? "eye-off" : "eye"
            color: Theme.paperShade
            onClicked: showsPassword = !showsPassword
            onVisibleChanged: showsPassword = false
        }
    }
    Complaint { id: tooFast; key: "SetupError5G" }
    Complaint { id: reserved; key: "NameErrorText1" }
    Complaint { id: refused; key: "SetupErrorPassword" }
    Complaint { id: tooLong; key: "SetupErrorLength" }
    Button { id: scan; objectName: "ScanCode"; key: "SetupScanCode"; icon: "qr"; size: 22; color: Theme.teal; onClicked: page.ScanQRCode() }
}
