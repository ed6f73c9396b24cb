import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

Patch {
    width: 190
    height: 56
    color: Theme.paper

    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "timer"; color: Theme.teal }
    Cell {
        objectName: "LessonTime"
        x: 56
        width: 124
        size: Theme.textHeading

        CurrentLessonTimer {}
    }
}
