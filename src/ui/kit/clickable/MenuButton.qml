import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of a HamburgerMenuButton, for a dark bar.
PointerArea {
    readonly property alias model: button

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    HamburgerMenuButton {
        id: button

        m_ChangeColor: true
        m_InnerIcon: glyph
        m_StartColor: Theme.white
        m_EndColor: Theme.sun
    }
    Icon { id: glyph; anchors.centerIn: parent; name: "menu"; size: 38 }
}
