import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of the kit's toggle, with a caption beside it.
PointerArea {
    id: view

    readonly property alias model: toggle
    property alias text: caption.text
    property bool startsOn: false
    property bool locked: false

    signal toggled(bool on)

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: 56

    KitToggle {
        id: toggle

        m_IsOn: view.startsOn
        m_IsDisabled: view.locked
        m_ChangeColorOnSwitch: true
        m_Background: track
        m_Knob: knob
        m_KnobOffColor: Theme.paper
        m_KnobOnColor: Theme.white
        m_KnobDisabledColor: Theme.line
        m_BackgroundOffColor: Theme.line
        m_BackgroundOnColor: Theme.leaf
        m_BackgroundDisabledColor: Theme.paperShade
        onToggled: on => view.toggled(on)
    }
    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 42
        radius: 21

        Rectangle { id: knob; x: 4; y: 4; width: 34; height: 34; radius: 17 }
    }
    Label {
        id: caption

        x: track.width + 12
        width: view.width - x
        height: view.height
        size: 20
        color: view.locked ? Theme.inkSoft : Theme.ink
        horizontalAlignment: Text.AlignLeft
    }
}
