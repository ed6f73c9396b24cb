import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of an AnimatableButton: a flat pill with an icon or a caption.
PointerArea {
    id: view

    readonly property alias model: button
    property alias icon: glyph.name
    property alias text: caption.text
    property color color: Theme.paperShade
    property color ink: Theme.on(color)
    property color pressedInk: Theme.persimmon

    signal clicked()

    implicitWidth: text ? caption.implicitWidth + 44 : 56
    implicitHeight: 56

    AnimatableButton {
        id: button

        m_ChangeColor: true
        m_Background: ground
        m_Text: caption
        m_InnerIcon: glyph
        m_BackgroundColor: view.color
        m_StartColor: view.pressedInk
        m_EndColor: view.ink
        m_DisabledColor: Theme.inkSoft
        onClicked: view.clicked()
    }
    Patch { id: ground; anchors.fill: parent; radius: height / 2 }
    Icon { id: glyph; anchors.centerIn: parent; size: 28 }
    Label { id: caption; anchors.fill: parent; size: 22 }
}
