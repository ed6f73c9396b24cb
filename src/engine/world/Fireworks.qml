import QtQuick
import QtQuick3D
import Vandelix.Engine

// One colourful burst, which then removes itself.
Node {
    ParticleSystem {
        count: 140
        speed: 2.6
        drift: Qt.vector3d(0, 1.2, 0)
        lifetime: 1.6
        size: 0.06
        colors: [Theme.sun, Theme.persimmon, Theme.berry, Theme.sky, Theme.leaf, Theme.plum]
        playOnStart: true
        destroyWhenDone: true
    }
}
