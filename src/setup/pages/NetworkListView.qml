import QtQuick
import Vandelix.Engine
import Vandelix.Setup

IllustratedPage {
    id: view

    readonly property alias page: page

    objectName: "NetworkPage"
    headingKey: "SetupChooseNetwork"
    picture: "setup/home.svg"
    pictureShare: 0.32
    spacing: 14

    WiFiSelectPage {
        id: page

        isRefresh: true
        content: list.column
        wifiNotFound: none
        eabacusItemTemplate: NetworkRow {}
    }
    SetupStep { id: none; icon: "wifi-off"; color: Theme.berry; key: "SetupNoNetworks" }
    ScrollArea { id: list; width: parent.width; height: view.height - y }
}
