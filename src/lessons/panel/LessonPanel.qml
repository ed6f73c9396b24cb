import QtQuick
import Vandelix.App
import Vandelix.Device
import Vandelix.Engine
import Vandelix.Lessons

Item {
    objectName: "LessonPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Lesson }
    UILessonPanel {
        id: panel

        menuBtn: menuButton
        menuLeanWindow: menu
        menuPanel: firstPage
        menuPanels: [firstPage, picker]
        abacusPanel: picker.panel
        nullifyLeanWindow: nullify
        nullifyText: request
    }

    RoundButton {
        id: menuButton

        objectName: "MenuButton"
        x: Theme.gap
        y: panel.menuButtonUp ? Theme.gap : 156
        icon: "menu"
        color: Theme.wood
    }

    ModalWindow {
        id: nullify

        objectName: "NullifyWindow"
        cardWidth: 560
        cardHeight: 420
        closable: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 290; height: 190; file: "device/cleared.svg" }
        Label { id: request; y: 198; width: parent.width; height: 84; size: Theme.textTitle }
        Button {
            objectName: "Done"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            key: "NullifyButtonText"
            icon: "check"
            color: Theme.leaf
            onClicked: panel.CloseNulifyWindow(true)
        }
    }

    // Each page of the menu is a sheet of its own size.
    ModalWindowBase {
        id: menu

        objectName: "LessonMenu"
        anchors.fill: parent

        Backdrop { opacity: menu.presence }
        Sheet {
            id: firstPage

            anchors.centerIn: parent
            width: 520
            height: entries.height + 92
            titleKey: "LessonMenuTitle"
            onCloseClicked: panel.CloseMenuWindow()

            Column {
                id: entries

                y: 6
                width: parent.width
                spacing: Theme.gap

                Button {
                    width: parent.width
                    key: "AbacusPickerTitle"
                    icon: "abacus"
                    color: Theme.teal
                    onClicked: panel.OpenAbacusPanel()
                }
            }
        }
        AbacusPicker { id: picker; window: menu }
    }
}
