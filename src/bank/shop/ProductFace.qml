import QtQuick
import Vandelix.Engine
import Vandelix.Bank

// A product with its prices and buttons: as a row of a list, or `large` as a page.
Item {
    id: face

    property bool large: false
    property alias mode: product.mode
    readonly property alias product: product
    readonly property real textX: frame.x + frame.width + (large ? 32 : 20)

    objectName: title.text
    height: 132

    ProductUI {
        id: product

        defaultButtonColor: Theme.leaf
        disabledButtonColor: Theme.paperShade
        image: picture
        title: title
        description: face.large ? description : null
        priceText: price.label
        priceTextParent: price
        vipPrice: vipPrice.label
        vipPriceParent: vipPrice
        button: add
        deleteButton: remove
        addAmount: stepper
        addButton: plus
        quantityText: quantity
    }

    ButtonBase {
        objectName: "Open"
        anchors.fill: parent
        visible: !face.large
        onClicked: product.ShowProduct()

        Rectangle {
            anchors.fill: parent
            radius: 24
            color: Theme.white
            border { width: 3; color: parent.hovered ? Theme.sky : Theme.paperShade }
        }
    }
    Rectangle {
        id: frame

        anchors.verticalCenter: parent.verticalCenter
        x: face.large ? 0 : 14
        width: face.large ? 400 : 104
        height: width
        radius: width * 0.15
        color: Theme.paperShade

        Icon { anchors.centerIn: parent; name: "star"; size: parent.width / 2; color: Theme.line; visible: picture.address == "" }
        Picture { id: picture; objectName: "Picture"; anchors.fill: parent }
    }
    Label {
        id: title

        objectName: "Title"
        x: face.textX
        y: face.large ? 28 : 14
        width: (face.large ? face.width : controls.x - 12) - x
        height: face.large ? 90 : 52
        size: face.large ? 40 : 28
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: description

        visible: face.large
        x: face.textX
        y: 122
        width: face.width - x
        height: 150
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }
    Row {
        x: face.textX
        y: face.large ? 288 : 72
        spacing: 10

        PriceTag { id: price; objectName: "Price" }
        PriceTag { id: vipPrice; objectName: "VipPrice"; isVip: true }
    }
    Row {
        id: controls

        x: face.large ? face.textX : face.width - width - 18
        y: face.large ? 364 : 32
        spacing: 16

        Button { id: add; objectName: "Add"; width: 250; height: 68; icon: "cart"; onClicked: product.AddToCart() }
        Row {
            id: stepper

            RoundButton { objectName: "Minus"; icon: "minus"; color: Theme.sky; onClicked: product.ChangeCart(-1) }
            Label { id: quantity; objectName: "Quantity"; width: 68; height: 64; size: 34; wrap: false }
            RoundButton { id: plus; objectName: "Plus"; icon: "plus"; color: Theme.leaf; onClicked: product.ChangeCart(1) }
        }
        Button { id: remove; objectName: "Delete"; width: 190; height: 68; size: 22; icon: "trash"; color: Theme.paperShade; onClicked: product.DeleteFromCart() }
    }
}
