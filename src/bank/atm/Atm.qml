import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Bank

// The bank's machine as it stands in the room.
Node {
    objectName: "Atm"

    // From afar the whole machine is one thing to click; once it is open, the keys stand out of its box.
    Collider {
        center: Qt.vector3d(0, 1, loader.loaded ? 0 : 0.15)
        size: Qt.vector3d(1.16, 2, loader.loaded ? 0.56 : 0.9)
    }
    AtmLoader { id: loader; uiTemplate: BankScreen { position: body.screenCentre; trim: body.trim } }
    AtmManager { normalCameraPlace: body.screenView; pinCameraPlace: body.keypadView }

    AtmBody { id: body }
    // Catches the fingers that miss a key.
    Node {
        visible: loader.loaded
        position: "0, 0.8, 0.295"

        Collider { size: "1.16, 0.5, 0.01" }
    }
    WorldPanel {
        position: body.screenCentre.minus(Qt.vector3d(0, 0.16, 0.002))
        width: 200
        height: 50
        metres: 0.84

        Label { anchors.fill: parent; key: "bank_name"; size: 40; color: Theme.paper }
    }
}
