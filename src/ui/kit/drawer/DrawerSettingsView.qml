import QtQuick
import Vandelix.Engine
import Vandelix.Ui

Column {
    id: view

    component Setting: Column {
        readonly property alias label: label
        readonly property alias slider: slider
        property alias from: slider.minValue
        property alias to: slider.maxValue

        width: parent.width

        Label { id: label; width: parent.width; height: 28; size: Theme.textSmall; horizontalAlignment: Text.AlignLeft }
        Slider { id: slider; objectName: "Slider"; width: parent.width; color: Theme.teal }
    }

    spacing: 12

    DrawerSettingsPanel {
        m_OpeningDelta: opening.slider
        m_ClosingDelta: closing.slider
        m_AnimationSpeed: speed.slider
        m_TimeBetweenChecks: window.slider
        m_MinDistToOpen: distance.slider
        m_OpeningDeltaText: opening.label
        m_ClosingDeltaText: closing.label
        m_AnimationSpeedText: speed.label
        m_TimeBetweenChecksText: window.label
        m_MinDistToOpenText: distance.label
    }
    Setting { id: opening; objectName: "OpeningDelta"; from: 0.05; to: 0.95 }
    Setting { id: closing; from: 0.05; to: 0.95 }
    Setting { id: speed; from: 2; to: 50 }
    Setting { id: window; to: 2 }
    Setting { id: distance; from: 10; to: 300 }
}
