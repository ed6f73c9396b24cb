import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of a NavigationDrawer. What is declared inside lies on its panel.
Item {
    id: view

    default property alias content: body.data
    readonly property alias model: drawer
    property bool rightSide: false
    property bool alwaysOpen: false
    property real panelWidth: 400
    property InteractiveObject controlButton
    property LabelBase readout

    anchors.fill: parent
    clip: true

    NavigationDrawer {
        id: drawer

        m_NavigationDrawerPosition: view.rightSide ? NavigationDrawer.Right : NavigationDrawer.Left
        m_IsAlwaysOpen: view.alwaysOpen
        m_SidePanel: panel
        m_Veil: veil
        m_VeilCanvasGroup: veil
        m_Grip: grip
        m_ControlButton: view.controlButton
        m_TempText: view.readout
    }
    Rectangle { id: veil; objectName: "Veil"; anchors.fill: parent; color: Theme.night; opacity: 0 }
    PointerArea {
        id: panel

        objectName: "Panel"
        width: view.panelWidth
        height: view.height

        NavigationDrawerSidePanel {}
        PointerArea {
            objectName: "Grip"
            height: parent.height

            InteractiveObject { id: grip }
            Rectangle {
                x: view.rightSide ? parent.width - 14 : -14
                y: parent.height * 0.72
                width: 28
                height: 88
                radius: 12
                color: Theme.wood
            }
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.paper

            Rectangle { x: view.rightSide ? 0 : parent.width - width; width: 6; height: parent.height; color: Theme.wood }
        }
        Item { id: body; anchors.fill: parent }
    }
}
