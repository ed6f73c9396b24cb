import QtQuick
import Vandelix.Engine

DropdownBase {
    id: dropdown

    property int size: Theme.textBody
    property real rowHeight: 56
    // An icon's name for each option that has one.
    property var icons: []

    implicitWidth: 280
    implicitHeight: Theme.touch + 4
    opacity: enabled ? 1 : 0.55
    onVisibleChanged: expanded = false

    ButtonBase {
        anchors.fill: parent
        onClicked: dropdown.expanded = dropdown.options.length > 0

        Patch {
            anchors.fill: parent
            color: Theme.white
            border { width: 3; color: dropdown.expanded ? Theme.sky : Theme.line }
        }
        Label {
            anchors { fill: parent; margins: 4; leftMargin: 18; rightMargin: chosenIcon.name ? 84 : 44 }
            text: dropdown.text
            size: dropdown.size
            horizontalAlignment: Text.AlignLeft
        }
        Icon {
            id: chosenIcon

            anchors { right: parent.right; rightMargin: 50; verticalCenter: parent.verticalCenter }
            name: dropdown.icons[dropdown.value] ?? ""
            size: 28
            color: Theme.leaf
        }
        Icon {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            name: "chevron-down"
            size: 26
            color: Theme.wood
        }
    }

    // The open list lies on the stage, above whatever clips or covers the box.
    Loader {
        parent: active ? Theme.stage : dropdown
        z: 1000
        active: dropdown.expanded

        sourceComponent: ButtonBase {
            readonly property rect box: dropdown.mapToItem(Theme.stage, 0, 0, dropdown.width, dropdown.height)

            objectName: "DropdownList"
            width: Theme.stage.width
            height: Theme.stage.height
            onClicked: dropdown.expanded = false

            Card {
                x: parent.box.x
                y: Math.min(parent.box.bottom + 4, parent.height - height - 16)
                width: parent.box.width
                height: Math.min(dropdown.options.length, 6.5) * dropdown.rowHeight + 16
                radius: Theme.radius
                color: Theme.white
                rim: Theme.line
                rimWidth: 3

                ScrollArea {
                    anchors { fill: parent; margins: 8 }
                    spacing: 0
                    contentY: Math.max(0, Math.min(dropdown.value * dropdown.rowHeight, contentHeight - height))

                    Repeater {
                        model: dropdown.options

                        ButtonBase {
                            id: option

                            required property int index
                            required property string modelData

                            objectName: modelData
                            width: parent.width
                            height: dropdown.rowHeight
                            onClicked: {
                                const box = dropdown, choice = index
                                box.expanded = false
                                box.value = choice
                            }

                            Patch {
                                anchors.fill: parent
                                visible: option.hovered || option.index === dropdown.value
                                radius: 12
                                color: option.index === dropdown.value ? Theme.sun : Theme.paper
                            }
                            Icon {
                                id: optionIcon

                                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                                name: dropdown.icons[option.index] ?? ""
                                size: 28
                                color: option.index === dropdown.value ? Theme.ink : Theme.leaf
                            }
                            Label {
                                anchors { fill: parent; leftMargin: 10; rightMargin: optionIcon.name ? 50 : 10 }
                                text: option.modelData
                                size: dropdown.size
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                }
            }
        }
    }
}
