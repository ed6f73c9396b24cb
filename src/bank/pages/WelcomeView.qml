import QtQuick
import Vandelix.Engine
import Vandelix.Ui
import Vandelix.Bank

// Offers an account to whoever has none.
BankPageFrame {
    id: view

    readonly property alias page: page

    signal registerClicked()

    objectName: "LoginPage"
    titleKey: "bank_name"

    UIPage { id: page }

    Coin { x: 290; y: 70; size: 96; rotation: -18 }
    Coin { x: 526; y: 70; size: 96; rotation: 18 }
    Coin { x: 376; y: 14; size: 160 }
    Label { y: 190; width: parent.width; height: 60; key: "bank_welcome"; size: 40 }
    Label { x: 100; y: 254; width: parent.width - 200; height: 90; key: "bank_welcome_text"; color: Theme.inkSoft }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: 420
        height: 84
        key: "bank_register"
        icon: "card"
        size: 30
        color: Theme.leaf
        onClicked: view.registerClicked()
    }
}
