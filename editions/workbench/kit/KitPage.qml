import QtQuick
import Vandelix.Ui

// Three cards side by side, or two wider ones.
Row {
    readonly property alias page: page
    property int columns: 3
    readonly property real cardWidth: (width - (columns - 1) * spacing) / columns

    anchors.fill: parent
    spacing: 24

    PageBase { id: page }
}
