import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Ui

// Every control of the component kit, to be tried out.
Item {
    UiController { id: controller }
    KitTabs { id: tabs; pages: [controls.page, calendars.page, lists.page] }

    Backdrop { color: Theme.teal }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: bar.height / 2 + 6 }
        width: parent.width - 88
        height: Math.min(parent.height - bar.height - 100, 620)

        KitControls { id: controls; onBarAsked: shown => shown ? controller.ShowActionBar() : controller.HideActionBar() }
        KitCalendars { id: calendars; visible: false }
        KitLists { id: lists; visible: false }
    }

    Item {
        anchors { fill: parent; topMargin: bar.y + bar.height }

        NavigationDrawerPanel {}
        DrawerView {
            objectName: "LeftDrawer"
            controlButton: menu.model
            readout: swipe

            KitParallax { anchors { fill: parent; rightMargin: 6 } }
        }
        DrawerView {
            objectName: "RightDrawer"
            rightSide: true
            panelWidth: 460
            controlButton: tuning.model
            readout: swipe

            DrawerSettingsView { anchors { fill: parent; margins: Theme.margin } }
            Label {
                id: swipe

                objectName: "SwipeReadout"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                height: 32
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
    }

    ActionBarView {
        id: bar

        MenuButton { id: menu; objectName: "Menu"; x: 16; y: 5 }
        Label { x: 88; height: 70; text: "Component kit"; size: 28; color: Theme.white }
        Row {
            anchors { right: tuning.left; rightMargin: 40 }
            y: 7
            spacing: 10

            Repeater {
                model: ["Controls", "Calendars", "Lists"]

                Button {
                    required property int index
                    required property string modelData

                    objectName: modelData + "Tab"
                    height: 56
                    text: modelData
                    size: 22
                    color: Theme.paperShade
                    selected: tabs.current === index
                    onClicked: tabs.Show(index)
                }
            }
        }
        KitButton { id: tuning; objectName: "Tuning"; x: bar.width - width - 16; y: 7; icon: "gear"; color: Theme.wood }
    }
}
