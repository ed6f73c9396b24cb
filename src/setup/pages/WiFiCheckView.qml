import QtQuick
import Vandelix.Engine
import Vandelix.Setup

IllustratedPage {
    readonly property alias page: page

    objectName: "WiFiCheckPage"
    headingKey: "SetupCheckTitle"
    picture: "setup/phone.svg"

    CheckWIFIPage { id: page; isRefresh: true; wifiText: wifi; locationText: location; enableButton: enable }
    SetupStep { id: wifi; icon: "wifi"; key: "SetupTurnWiFiOn" }
    SetupStep { id: location; icon: "map"; key: "SetupTurnLocationOn" }
    Button { id: enable; key: "SetupEnable"; icon: "gear"; color: Theme.teal; onClicked: page.RequestPermissions(false) }
}
