import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// The view of a HorizontalProgressBar, with the number on it.
Patch {
    id: view

    property real value
    property int decimals: 0

    implicitWidth: 320
    implicitHeight: 36
    radius: height / 2
    onWidthChanged: bar.OnValidate()

    HorizontalProgressBar {
        id: bar

        m_ProgressImage: fill
        m_ProgressText: number
        m_Value: view.value
        m_DecimalPoints: view.decimals
    }
    Item {
        id: fill

        objectName: "Fill"
        height: view.height
        clip: true

        Rectangle { width: view.width; height: view.height; radius: view.radius; color: Theme.sky }
    }
    Label { id: number; anchors.fill: parent; size: Theme.textSmall }
}
