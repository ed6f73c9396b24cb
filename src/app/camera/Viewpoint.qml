import QtQuick
import QtQuick3D

// A camera pose: at `position`, upright, looking at `target`.
Node {
    property vector3d target
    readonly property vector3d back: position.minus(target)

    eulerRotation: Qt.vector3d(-Math.atan2(back.y, Math.hypot(back.x, back.z)), Math.atan2(back.x, back.z), 0).times(180 / Math.PI)
}
