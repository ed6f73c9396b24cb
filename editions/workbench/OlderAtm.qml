import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Ui
import Vandelix.Bank
import Vandelix.Editions

// The first ATM, with a text screen and a PIN.
Item {
    id: bench

    readonly property string pin: "1234"

    User { name: "Mia"; pinCode: bench.pin; balance: 100 }
    ATMController {
        id: atm

        ui: screen
        screenAtm: words
        mainScreen: menu
        shopScreen: shop
        loader: spinner
        normalCameraPlace: body.screenView
        pinCameraPlace: body.keypadView
    }

    AtmStage {
        machine: Node {
            AtmBody {
                id: body

                allKeys: true
                onKeyPressed: (type, value) => ({
                    [ButtonATM.Number]: () => atm.SetButtonValue(value),
                    [ButtonATM.Entry]: () => atm.Entry(),
                    [ButtonATM.Clear]: () => atm.Clear(),
                    [ButtonATM.TransferMoney]: () => atm.TransferMoney(),
                    [ButtonATM.WithdrawCash]: () => atm.WithdrawCash(),
                    [ButtonATM.DepositCash]: () => atm.DepositCash(),
                    [ButtonATM.Shop]: () => atm.Shop()
                })[type]?.()
            }
            WorldPanel {
                id: screen

                position: body.screenCentre
                width: 960
                height: 600
                metres: 0.96

                Rectangle { anchors.fill: parent; radius: 30; color: Theme.night }
                Label { id: words; objectName: "AtmText"; x: 40; y: 60; width: 880; height: 260; size: 64; color: Theme.sun }
                Grid {
                    id: menu

                    x: 130
                    y: 340
                    columns: 2
                    spacing: 20

                    Button { width: 340; height: 90; text: "Transfer"; icon: "send"; color: Theme.sky; onClicked: atm.TransferMoney() }
                    Button { width: 340; height: 90; text: "Shop"; icon: "cart"; onClicked: atm.Shop() }
                    Button { width: 340; height: 90; text: "Withdraw"; icon: "download"; color: Theme.plum; onClicked: atm.WithdrawCash() }
                    Button { width: 340; height: 90; text: "Deposit"; icon: "upload"; color: Theme.leaf; onClicked: atm.DepositCash() }
                }
                Icon { id: shop; x: 400; y: 340; name: "cart"; size: 160; color: Theme.paper }
                BeadSpinner { id: spinner; anchors.centerIn: parent; visible: false }
            }
        }
    }

    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 6 }
        spacing: 8

        Button { objectName: "Approach"; width: 140; text: "Walk up"; size: 18; onClicked: atm.ShowAtmAnim() }
        Button { objectName: "Leave"; width: 140; text: "Leave"; size: 18; color: Theme.teal; onClicked: atm.Hide() }
        Label { width: 140; height: 40; text: "PIN " + bench.pin; size: 18 }
    }
}
