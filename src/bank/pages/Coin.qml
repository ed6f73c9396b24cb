import QtQuick
import Vandelix.Engine

// The school's coin.
Rectangle {
    id: coin

    property real size: 40

    width: size
    height: size
    radius: size / 2
    color: Theme.sun
    border { width: size / 11; color: Qt.tint(Theme.sun, Theme.faded(Theme.persimmon, 0.4)) }

    Icon { anchors.centerIn: parent; name: "star"; size: coin.size * 0.56; color: Theme.white }
}
