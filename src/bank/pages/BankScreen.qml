import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Ui
import Vandelix.Bank

// All that the ATM's screen shows during a visit.
Node {
    id: screen

    property Node trim

    objectName: "Bank"
    visible: false

    BankUIManager {
        id: bank

        startPage: login.page
        previousButton: back
        refreshButton: refresh
        loader: veil
        cartIndicator: badge
        cartIndicatorText: badgeText
        balanceText: balance
        vipText: vip
        vipMeshRenderer: screen.trim
        vipMaterial: Theme.sun
        defaultButtonMaterial: Theme.white
    }

    WorldPanel {
        width: 960
        height: 600
        metres: 0.96

        SurfaceBase {
            anchors.fill: parent

            Rectangle { anchors { fill: parent; margins: -2 } radius: 30; color: Theme.paper }
            Rectangle { x: 10; y: 10; width: parent.width - 20; height: 84; radius: 24; color: Theme.night }

            RoundButton { id: back; objectName: "Back"; x: 22; y: 18; icon: "back"; color: Theme.teal; onClicked: bank.PreviousPage() }
            Coin { x: 26; y: 24; size: 56; visible: !back.visible }

            Row {
                anchors { right: parent.right; rightMargin: 22 }
                y: 18
                spacing: 12

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: balance.visible ? 190 : 0
                    height: 52
                    radius: 26
                    color: Theme.faded(Theme.white, 0.14)

                    Label {
                        id: balance

                        objectName: "Balance"
                        x: 52
                        width: 128
                        height: parent.height
                        wrap: false
                        color: Theme.paper

                        Coin { x: -46; y: 6; size: 40 }
                    }
                }
                PriceTag { id: vip; objectName: "Vip"; anchors.verticalCenter: parent.verticalCenter; visible: false; isVip: true; label.text: "VIP" }
                RoundButton { id: refresh; objectName: "Refresh"; icon: "refresh"; color: Theme.sky; onClicked: bank.Refresh() }
                RoundButton {
                    objectName: "OpenCart"
                    visible: !login.visible
                    icon: "cart"
                    onClicked: bank.ShowCart()

                    Rectangle {
                        id: badge

                        objectName: "CartBadge"
                        x: 38
                        y: -6
                        width: 34
                        height: 34
                        radius: 17
                        color: Theme.white

                        Label { id: badgeText; anchors { fill: parent; margins: 2 } size: 20; wrap: false }
                    }
                }
            }

            Item {
                anchors { fill: parent; margins: 24; topMargin: 110 }

                WelcomeView { id: login; onRegisterClicked: bank.OnLogin() }
                MenuView { id: menu }
                ShopView { previous: menu.page }
                DetailView {}
                CartView { previous: menu.page; onShopClicked: menu.page.ShowShop() }

                EntryView {
                    id: card

                    objectName: "CardPage"
                    titleKey: "bank_transfer"
                    promptKey: "bank_card_prompt"
                    icon: "card"
                    step: 1
                    page: cardPage
                    field { placeholderText: "0000 0000 0000 0000"; contentType: FieldBase.Standard; characterLimit: 0 }
                    field.onValueChanged: cardPage.CheckCard()
                    onKeypadClicked: bank.ToggleInput()

                    TransactionAccPage { id: cardPage; previousPage: menu.page; inputField: card.field; nextButton: card.next }
                }
                EntryView {
                    id: amount

                    objectName: "AmountPage"
                    titleKey: "bank_transfer"
                    promptKey: "bank_amount_prompt"
                    step: 2
                    page: amountPage
                    onKeypadClicked: bank.ToggleInput()

                    TransactionAmountPage { id: amountPage; previousPage: cardPage; inputField: amount.field; nextButton: amount.next }
                }
                EntryView {
                    id: note

                    objectName: "NotePage"
                    titleKey: "bank_transfer"
                    promptKey: "bank_note_prompt"
                    icon: "chat"
                    step: 3
                    page: notePage
                    hasKeypad: false
                    field { placeholderText: ""; contentType: FieldBase.Standard; characterLimit: 0; size: 28 }
                    next { key: "bank_send"; icon: "send" }
                    next.onClicked: notePage.Transfer()

                    TransactionNotePage { id: notePage; previousPage: amountPage; inputField: note.field }
                }
                EntryView {
                    id: cash

                    objectName: "CashPage"
                    titleKey: "bank_cash"
                    promptKey: "bank_cash_prompt"
                    accent: Theme.plum
                    icon: "download"
                    page: cashPage
                    next { key: "bank_cash"; icon: "check" }
                    onKeypadClicked: bank.ToggleInput()

                    CashPage { id: cashPage; previousPage: menu.page; inputField: cash.field; nextButton: cash.next }
                }
                EntryView {
                    id: charge

                    objectName: "ChargePage"
                    titleKey: "bank_charge"
                    promptKey: "bank_charge_prompt"
                    accent: Theme.leaf
                    icon: "upload"
                    page: chargePage
                    next { key: "bank_charge"; icon: "check" }
                    onKeypadClicked: bank.ToggleInput()

                    ChargePage { id: chargePage; previousPage: menu.page; inputField: charge.field; nextButton: charge.next }
                }
            }

            SurfaceBase {
                id: veil

                objectName: "BankLoader"
                anchors.fill: parent
                visible: false

                Rectangle { anchors.fill: parent; radius: 30; color: Theme.faded(Theme.paper, 0.8) }
                BeadSpinner { anchors.centerIn: parent }
            }
        }
    }
}
