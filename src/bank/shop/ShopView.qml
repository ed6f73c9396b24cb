import QtQuick
import Vandelix.Engine
import Vandelix.Bank

BankPageFrame {
    property alias previous: page.previousPage

    objectName: "ShopPage"
    titleKey: "bank_shop"

    BankShopPage { id: page; isRefresh: true; productList: list }
    ListBox { id: list; objectName: "Products"; anchors.fill: parent; rowHeight: 132; row: ProductFace { mode: ProductUI.StoreView } }
}
