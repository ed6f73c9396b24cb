import QtQuick
import Vandelix.Engine

FillBarBase {
    id: ring

    property real thickness: 12
    property color trackColor: Theme.line

    implicitWidth: 96
    implicitHeight: 96

    Arc { anchors.fill: parent; thickness: ring.thickness; color: ring.trackColor }
    Arc { anchors.fill: parent; thickness: ring.thickness; color: ring.color; to: ring.fillAmount }
}
