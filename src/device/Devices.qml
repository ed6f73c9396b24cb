import QtQuick
import Vandelix.Device

// Everything of the electronic abacuses that outlives scene loads.
Item {
    anchors.fill: parent

    Item {
        EKManager { ekUI: ui; abacusNotification: notices.popup; connectingNotification: notices.connecting }
        EKScanner {}
        EKInput {}
    }
    Item {
        id: ui

        anchors.fill: parent

        DeviceMonitor {}
        DeviceNotices { id: notices }
    }
}
