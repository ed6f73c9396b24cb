pragma Singleton
import QtQuick

// The measures of the abacus model, in metres; art/abacus_layout.py holds the same ones.
QtObject {
    readonly property int rods: 7
    readonly property real rodSpacing: 0.165
    readonly property real pitch: 0.068
    readonly property real beam: 0.04
    readonly property real beadRadius: 0.074
    readonly property real bar: 0.085
    readonly property real back: -0.1
    readonly property real width: rods * rodSpacing + 0.03 + 2 * bar
    // From the middle of the beam to the outer edges of the frame.
    readonly property real above: beam / 2 + 2 * pitch + bar
    readonly property real below: beam / 2 + 5 * pitch + bar
    readonly property vector2d handOffset: Qt.vector2d(0.26, 0.1)

    function rodX(index: int): real {
        return (index - (rods - 1) / 2) * rodSpacing;
    }

    // Measured down the rod.
    function slotY(slot: int): real {
        return (slot - 1.5) * pitch + (slot < 2 ? -beam : beam) / 2;
    }
}
