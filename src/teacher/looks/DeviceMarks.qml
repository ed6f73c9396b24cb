import QtQuick
import Vandelix.Engine

// The battery and the WiFi signal of an abacus.
Item {
    readonly property alias battery: battery
    readonly property alias wifi: wifi

    width: 84
    height: parent.height

    Picture { id: battery; objectName: "Battery"; y: (parent.height - height) / 2; width: 44; height: 26 }
    Icon { id: wifi; objectName: "WiFi"; x: 52; y: (parent.height - height) / 2; name: "wifi"; color: Theme.line }
}
