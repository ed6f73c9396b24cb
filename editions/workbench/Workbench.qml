import QtQuick
import Vandelix.Editions
import Vandelix.Engine

Item {
    WorkbenchMenu { id: menu }

    Item {
        anchors.fill: parent
        visible: menu.listShown

        Backdrop { color: menu.hasEdition ? Theme.faded(Theme.night, 0.55) : Theme.night }
        Sheet {
            anchors.centerIn: parent
            width: 1120
            height: sections.height + 90
            titleText: "Vandelix Workbench"
            accent: Theme.teal
            closable: menu.hasEdition
            onCloseClicked: menu.Toggle()

            Column {
                id: sections

                width: parent.width
                spacing: Theme.gap

                Label { visible: !menu.hasEdition; text: "Run as"; color: Theme.inkSoft }
                Row {
                    visible: !menu.hasEdition
                    spacing: Theme.gap

                    Repeater {
                        model: menu.editions

                        Button {
                            required property int index
                            required property string modelData

                            objectName: modelData
                            width: (sections.width - 3 * Theme.gap) / 4
                            height: 96
                            text: modelData
                            onClicked: menu.PickEdition(index)
                        }
                    }
                }
                Label { text: "Developer screens"; color: Theme.inkSoft }
                Grid {
                    columns: 4
                    spacing: Theme.gap

                    Repeater {
                        model: menu.screens

                        Button {
                            required property var modelData

                            objectName: modelData.scene + "Button"
                            width: (sections.width - 3 * Theme.gap) / 4
                            text: modelData.title
                            icon: modelData.icon
                            size: 20
                            color: Theme.paperShade
                            onClicked: menu.OpenScreen(modelData.scene)
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "WorkbenchToggle"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 48
        visible: !menu.listShown
        icon: menu.screen ? "close" : "wrench"
        color: Theme.night
        onClicked: menu.Toggle()
    }
}
