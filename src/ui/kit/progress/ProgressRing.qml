import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of a ProgressBar: a ring around the number, whose colour follows the value.
FillRing {
    id: view

    property real value
    property real maxValue: 100
    property string suffix: "%"
    property bool shortened: false
    property bool gradual: true

    ProgressBar {
        m_ProgressImage: view
        m_ProgressText: number
        m_Value: view.value
        m_MaxValue: view.maxValue
        m_Suffix: view.suffix
        m_ShortenLongValues: view.shortened
        m_AnimateValueChange: view.gradual
        m_ChangeColor: true
        m_StartColor: Theme.plum
        m_EndColor: Theme.teal
    }
    Label { id: number; anchors { fill: parent; margins: view.thickness + 6 } size: 22; wrap: false }
}
