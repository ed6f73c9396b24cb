import QtQuick
import Vandelix.Engine
import Vandelix.Setup

Item {
    id: spinner

    readonly property real thickness: Math.max(6, width / 16)

    height: width

    UILoader { fillArea1: head; fillArea2: tail }
    FillBarBase { id: head }
    FillBarBase { id: tail }

    Arc { anchors.fill: parent; thickness: spinner.thickness; color: Theme.paperShade }
    Arc {
        anchors.fill: parent
        thickness: spinner.thickness
        color: Theme.teal
        from: Math.min(1 - tail.fillAmount, head.fillAmount)
        to: head.fillAmount
    }
}
