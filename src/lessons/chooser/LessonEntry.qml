import QtQuick
import Vandelix.Engine
import Vandelix.Lessons

Button {
    id: entry

    objectName: "Lesson"
    width: parent ? parent.width : 0
    height: 66
    color: Theme.sun
    ink: enabled ? Theme.ink : Theme.inkSoft
    icon: !enabled ? "lock" : lesson.finished ? "check" : "play"

    LessonButton { id: lesson; button: entry }
}
