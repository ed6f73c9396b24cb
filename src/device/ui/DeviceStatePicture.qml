import QtQuick
import Vandelix.Device
import Vandelix.Engine

// The student's abacus, drawn as connected, lost or not yet chosen.
Picture {
    id: picture

    readonly property alias status: status
    property alias userName: status.userName
    property alias notification: status.notification

    EKButton {
        id: status

        iconImage: picture
        noEKelinta: "device/none.svg"
        errorEKelinta: "device/lost.svg"
        normalEKelinta: "device/connected.svg"
    }
}
