import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App
import Vandelix.Bank

// The machine with its keys and the camera's two places. Its screen is 0.96 by 0.6 m around `screenCentre`.
GltfModel {
    id: body

    // Only the older ATM has a use for the cash and shop keys.
    property bool allKeys: false
    readonly property vector3d screenCentre: "0, 1.36, 0.335"
    readonly property alias trim: trim
    readonly property alias screenView: screenView
    readonly property alias keypadView: keypadView

    signal keyPressed(int type, int value)

    component Key: ModelPart {
        id: key

        property int type: ButtonATM.Number
        property int value

        Collider { center: "0, 0, 0.014"; size: "0.15, 0.095, 0.028"; onPointerPressed: button.Press() }
        ButtonATM { id: button; typeButton: key.type; valueButton: key.value; onPressed: body.keyPressed(key.type, key.value) }
    }

    source: "Atm"

    ModelPart { id: trim; name: "Trim" }
    Key { name: "Key0"; value: 0 }
    Key { name: "Key1"; value: 1 }
    Key { name: "Key2"; value: 2 }
    Key { name: "Key3"; value: 3 }
    Key { name: "Key4"; value: 4 }
    Key { name: "Key5"; value: 5 }
    Key { name: "Key6"; value: 6 }
    Key { name: "Key7"; value: 7 }
    Key { name: "Key8"; value: 8 }
    Key { name: "Key9"; value: 9 }
    Key { name: "KeyEntry"; type: ButtonATM.Entry }
    Key { name: "KeyClear"; type: ButtonATM.Clear }
    Key { name: "KeyPaste"; type: ButtonATM.Paste }
    Key { name: "KeyTransferMoney"; type: ButtonATM.TransferMoney }
    Key { name: "KeyWithdrawCash"; type: ButtonATM.WithdrawCash; visible: body.allKeys }
    Key { name: "KeyDepositCash"; type: ButtonATM.DepositCash; visible: body.allKeys }
    Key { name: "KeyShop"; type: ButtonATM.Shop; visible: body.allKeys }

    Viewpoint { id: screenView; position: "0, 1.36, 1.58"; target: "0, 1.36, 0" }
    Viewpoint { id: keypadView; position: "0, 1.5, 2.4"; target: "0, 1.15, 0.35" }
}
