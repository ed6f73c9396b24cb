import QtQuick
import Vandelix.Bank

BankPageFrame {
    objectName: "DetailPage"
    titleKey: "bank_shop"

    ProductView { productUI: face.product }
    ProductFace { id: face; anchors.fill: parent; large: true }
}
