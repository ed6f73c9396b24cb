import QtQuick
import Vandelix.Device
import Vandelix.Engine

Sheet {
    property alias window: panel.menuLeanWindow
    property alias leaveLessonBanner: panel.leaveLessonBan
    readonly property alias panel: panel

    objectName: "AbacusPicker"
    anchors.centerIn: parent
    anchors.verticalCenterOffset: 30
    width: 900
    height: 450
    visible: false
    titleKey: "AbacusPickerTitle"
    accent: Theme.teal
    onCloseClicked: panel.CloseAbacus()

    SchoolAbacusPanel {
        id: panel

        abacusOnOffToggle: power
        dropdown: devices
        abacusHeaderText: header
        onlineIcon: "wifi"
    }

    Patch {
        id: portrait

        anchors { top: parent.top; topMargin: 6; bottom: actions.top; bottomMargin: 24 }
        width: 230
        color: Theme.paperShade

        DeviceStatePicture { anchors { fill: parent; margins: 24 } }
    }
    Column {
        anchors { left: portrait.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: portrait.verticalCenter }
        spacing: 14

        Label {
            id: header

            objectName: "Header"
            width: parent.width
            height: 40
            size: 28
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            width: parent.width
            height: 52
            key: "AbacusPickerHint"
            size: 20
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignLeft
        }
        Dropdown { id: devices; objectName: "Devices"; width: parent.width; icons: panel.optionIcons }
        Toggle { id: power; objectName: "Power"; width: parent.width; key: "AbacusPickerSwitch" }
    }
    Row {
        id: actions

        readonly property real buttonWidth: (width - 2 * spacing) / 3

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        Button {
            objectName: "Search"
            width: actions.buttonWidth
            key: "AbacusPickerSearch"
            icon: "refresh"
            iconRotation: panel.refreshAngle
            color: Theme.teal
            onClicked: panel.OnScan()
        }
        Button {
            objectName: "Add"
            width: actions.buttonWidth
            key: "AbacusPickerAdd"
            icon: "plus"
            color: Theme.leaf
            onClicked: panel.AddAbacus()
        }
        Button {
            objectName: "Remove"
            width: actions.buttonWidth
            key: "AbacusPickerForget"
            icon: "trash"
            color: Theme.paperShade
            onClicked: panel.RemoveAbNumAndMac()
        }
    }
}
