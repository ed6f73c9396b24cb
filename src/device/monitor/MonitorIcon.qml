import QtQuick
import Vandelix.Device
import Vandelix.Engine

// A link's lamp in the monitor's strip.
ButtonBase {
    width: 132
    height: 56
    onClicked: lamp.OnClick()

    EKIndicator { id: lamp; indicatorText: name; numberText: number; pingText: ping; sendIcon: up; receiveIcon: down }
    Patch { anchors.fill: parent; radius: 14; color: Theme.paper; border { width: 3; color: lamp.color } }
    Label { id: number; x: 8; y: 7; width: 20; height: 22; size: 13; color: Theme.inkSoft }
    Label { id: name; x: 28; y: 7; width: 66; height: 22; size: 16 }
    Icon { id: up; x: 94; y: 9; size: 16 }
    Icon { id: down; x: 108; y: 9; size: 16 }
    Label { id: ping; x: 8; y: 30; width: 116; height: 18; size: 13 }
}
