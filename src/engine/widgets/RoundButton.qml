import QtQuick
import Vandelix.Engine

// A bead with an icon on it.
Button {
    implicitWidth: Theme.touch + 4
    implicitHeight: width + 4
    radius: width / 2
    iconSize: Math.round(width * 0.52)
}
