import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Ui

KitPage {
    KitCard {
        titleText: "Scroller"

        PointerArea {
            id: viewport

            objectName: "Scroller"
            anchors { fill: parent; bottomMargin: 72 }
            clip: true

            QuickScrollerVertical { id: scroller; m_ScrollContainer: table; m_Viewport: viewport }
            KitRows { id: table; count: 40 }
        }
        KitButton {
            objectName: "ToTop"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: "To the top"
            color: Theme.sun
            onClicked: scroller.ScrollToTop()
        }
    }

    KitCard {
        titleText: "Resizer"
        accent: Theme.leaf

        Patch { anchors { fill: grown; topMargin: -6; bottomMargin: -6 } color: Theme.white; border { width: 3; color: Theme.leaf } }
        KitRows { id: grown; objectName: "Grown"; y: 6; count: rowCount.value; factor: 2 }
        Slider {
            id: rowCount

            objectName: "RowCount"
            anchors.bottom: parent.bottom
            width: parent.width
            minValue: 1
            maxValue: 6
            wholeNumbers: true
            value: 3
            color: Theme.leaf
        }
    }

    KitCard {
        titleText: "Docked"
        accent: Theme.plum

        Rectangle { anchors { fill: parent; bottomMargin: 72 } color: Theme.paperShade }
        DrawerView {
            alwaysOpen: true
            panelWidth: 220
            controlButton: dock.model
            anchors.bottomMargin: 72

            Rectangle { anchors { fill: parent; rightMargin: 6 } color: Theme.white }
            Label { anchors { fill: parent; margins: 20 } text: "This drawer starts open, and drags do not move it."; size: 20 }
        }
        KitButton {
            id: dock

            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: "Open or close"
            color: Theme.sun
        }
    }
}
