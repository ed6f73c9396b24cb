import QtQuick
import Vandelix.Engine
import Vandelix.Bank

BankPageFrame {
    id: view

    property alias previous: page.previousPage

    signal shopClicked()

    objectName: "CartPage"
    titleKey: "bank_cart"

    CartPage { id: page; isRefresh: true; productList: list; buyButton: checkout; emptyCartText: empty; totalText: total }
    ListBox { id: list; anchors { fill: parent; bottomMargin: 92 } rowHeight: 132; row: ProductFace { mode: ProductUI.CartView } }

    Item {
        id: checkout

        anchors.bottom: parent.bottom
        width: parent.width - 14
        height: 80
        visible: false

        Label { width: 200; height: 76; key: "bank_total"; size: 28; color: Theme.inkSoft; horizontalAlignment: Text.AlignRight }
        Coin { x: 218; y: 12; size: 52 }
        Label { id: total; objectName: "Total"; x: 282; width: 280; height: 76; size: 40; wrap: false; horizontalAlignment: Text.AlignLeft }
        Button { anchors.right: parent.right; width: 300; height: 80; key: "bank_buy"; icon: "check"; size: 30; color: Theme.leaf; onClicked: page.OnConfirm() }
    }
    Item {
        id: empty

        anchors.fill: parent
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; name: "cart"; size: 170; color: Theme.line }
        Label { y: 230; width: parent.width; height: 80; key: "bank_cart_empty"; size: Theme.textHeading; color: Theme.inkSoft }
        Button { anchors.horizontalCenter: parent.horizontalCenter; y: 340; width: 320; height: 80; key: "bank_shop"; size: 30; onClicked: view.shopClicked() }
    }
}
