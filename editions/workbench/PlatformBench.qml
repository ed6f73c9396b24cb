import QtQuick
import Vandelix.Engine
import Vandelix.Setup

// The platforms' plug-ins and the QR codes, a tab for each.
Item {
    component Tab: Item {
        anchors { fill: parent; topMargin: 84 }
        visible: false
    }
    component Actions: Column {
        width: 330
        spacing: 10
    }
    component Action: Button {
        objectName: text
        width: parent.width
        height: 58
        size: 20
        color: Theme.teal
    }
    component Console: Patch {
        default property alias lines: lines.data

        anchors { fill: parent; leftMargin: 350 }
        color: Theme.night

        Column { id: lines; x: 20; y: 20; width: parent.width - 40; spacing: 10 }
    }
    component Line: Label {
        width: parent.width
        size: 18
        color: Theme.white
        horizontalAlignment: Text.AlignLeft
    }

    RoundButton { anchors { right: parent.right; bottom: parent.bottom; margins: 8 } icon: "wifi"; onClicked: panel.Toggle() }
    Item {
        anchors.fill: parent

        DebugPanel { id: panel; tabs: [setup, android, mac, bluetooth, codes] }
        Backdrop {}
        Sheet {
            anchors { centerIn: parent; verticalCenterOffset: 12 }
            width: 1120
            height: 630
            titleText: "Platforms"
            accent: Theme.teal
            onCloseClicked: panel.Hide()

            Row {
                spacing: 12

                Repeater {
                    model: ["Setup", "Android", "macOS", "Bluetooth", "QR codes"]

                    Button {
                        required property int index
                        required property string modelData

                        objectName: modelData
                        width: 203
                        text: modelData
                        color: Theme.paperShade
                        selected: [setup, android, mac, bluetooth, codes][index].visible
                        onClicked: panel.ActivateTab(index)
                    }
                }
            }
            Tab {
                id: setup

                Actions {
                    Action { text: "Show setup"; onClicked: panel.ShowSetup() }
                    Action { text: "Share WiFi"; onClicked: panel.ShareWiFi() }
                    Action { text: "Send random number"; onClicked: panel.SendRandomNumbers() }
                }
                Picture { anchors { fill: parent; leftMargin: 350 } file: "setup/home.svg" }
            }
            Tab {
                id: android

                AndroidTestPanel { id: phone; testPanel: readings; debugText: type; commandText: command; requestText: request; speedText: speed }
                Actions {
                    Action { text: "Bind to WiFi"; onClicked: phone.BindNetwork(true) }
                    Action { text: "Bind to mobile data"; onClicked: phone.BindNetwork(false) }
                    Action { text: "Mobile settings"; onClicked: phone.OpenMobileSetting() }
                    Action { text: "Check internet"; onClicked: phone.CheckInternet() }
                    Action { text: "Toggle readings"; onClicked: phone.PanelToggle() }
                    Slider { width: parent.width; maxValue: 100; wholeNumbers: true; onMoved: value => phone.OnTimeChange(value) }
                    Label { id: speed; width: parent.width; text: "Time correction"; size: 20 }
                }
                Console {
                    id: readings

                    Line { id: type }
                    Line { id: command }
                    Line { id: request }
                }
            }
            Tab {
                id: mac

                MacOSTest { id: desktop; resultsText: networks }
                Actions {
                    Action { text: "Init logs"; onClicked: desktop.OnClick() }
                    Action { text: "Join test network"; onClicked: desktop.OnWiFiConnect() }
                    Action { text: "Scan"; onClicked: desktop.OnScanWifi() }
                }
                Console { Line { id: networks } }
            }
            Tab {
                id: bluetooth

                BluetoothTest {
                    id: adapter

                    discoveryLoading: spinner
                    isBluetoothEnabledText: power
                    isDiscoveringText: discovering
                    logsText: log
                    devicesDropdown: devices
                }
                Actions {
                    spacing: 8

                    Action { text: "Enable"; onClicked: adapter.EnableBluetooth() }
                    Action { text: "Disable"; onClicked: adapter.DisableBluetooth() }
                    Action { text: "Start discovery"; onClicked: adapter.StartDiscovery() }
                    Action { text: "Cancel discovery"; onClicked: adapter.CancelDiscovery() }
                    Dropdown { id: devices; objectName: "BluetoothDevices"; width: parent.width; size: 20 }
                    Action { text: "Connect"; onClicked: adapter.Connect() }
                    Action { text: "Disconnect"; onClicked: adapter.Disconnect() }
                }
                Console {
                    Line { id: power }
                    Line { id: discovering }
                    Line { id: log }
                }
                SetupSpinner { id: spinner; anchors { right: parent.right; top: parent.top; margins: 20 } width: 56 }
            }
            Tab {
                id: codes

                QrCodeGenerateTest { id: generator; generatedQrCode: code }
                QrCodeReadTest { qrCodeRead: camera.reader; resultText: result }
                Actions {
                    Patch { width: parent.width; height: 300; Picture { id: code; objectName: "Code"; anchors { fill: parent; margins: 22 } } }
                    Action { text: "Generate QRCode"; onClicked: generator.Generate() }
                }
                CameraWindow { id: camera; anchors { fill: parent; leftMargin: 350; bottomMargin: 60 } }
                Label { id: result; objectName: "Result"; anchors { fill: parent; leftMargin: 350; topMargin: camera.height } size: 20 }
            }
        }
    }
}
