import QtQuick
import Vandelix.Engine
import Vandelix.Bank

// The customer's card beside the four things that the bank does.
BankPageFrame {
    readonly property alias page: page

    component Tile: Button {
        id: tile

        property alias titleKey: title.key
        property alias symbol: symbol.name

        width: 212
        height: 225
        radius: 28

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 112
            height: 112
            radius: 56
            color: Theme.paper

            Icon { id: symbol; anchors.centerIn: parent; size: 64; color: tile.color }
        }
        Label { id: title; x: 10; y: 142; width: parent.width - 20; height: 68; size: 26; color: Theme.white }
    }

    objectName: "MenuPage"
    titleKey: "bank_name"

    BankMenuPage { id: page; balanceText: balance; aacText: number }

    Rectangle {
        width: 452
        height: 290
        radius: 30
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.teal }
            GradientStop { position: 1; color: Qt.darker(Theme.teal, 1.45) }
        }

        Coin { x: 28; y: 42; size: 104; rotation: -12 }
        Label {
            id: balance

            objectName: "MenuBalance"
            x: 152
            y: 36
            width: 280
            height: 116
            size: 32
            color: Theme.white
            horizontalAlignment: Text.AlignLeft
        }
        Label { x: 30; y: 184; width: 392; height: 30; key: "bank_your_card"; size: 20; color: Theme.sun; horizontalAlignment: Text.AlignLeft }
        Label {
            id: number

            objectName: "CardNumber"
            x: 30
            y: 214
            width: 392
            height: 52
            size: 34
            wrap: false
            color: Theme.white
            horizontalAlignment: Text.AlignLeft
        }
    }
    Button { y: 308; width: 452; height: 68; key: "bank_copy"; icon: "card"; color: Theme.paperShade; onClicked: page.CopyAcc() }
    Label { y: 386; width: 452; height: 80; key: "bank_card_hint"; size: 20; color: Theme.inkSoft }

    Grid {
        anchors.right: parent.right
        columns: 2
        spacing: Theme.gap

        Tile { objectName: "ToShop"; titleKey: "bank_shop"; symbol: "cart"; color: Theme.persimmon; onClicked: page.ShowShop() }
        Tile { objectName: "ToTransfer"; titleKey: "bank_transfer"; symbol: "send"; color: Qt.darker(Theme.sky, 1.1); onClicked: page.ShowTransactions() }
        Tile { objectName: "ToCharge"; titleKey: "bank_charge"; symbol: "upload"; color: Theme.leaf; onClicked: page.ShowCharge() }
        Tile { objectName: "ToCash"; titleKey: "bank_cash"; symbol: "download"; color: Theme.plum; onClicked: page.ShowCash() }
    }
}
