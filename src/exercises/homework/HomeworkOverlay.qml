import QtQuick
import Vandelix.App
import Vandelix.Exercises

// Lies over the room during homework. The abacus shows its mark while a sequence is played for the second time.
Item {
    objectName: "HomeworkOverlay"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Homework }

    RepeatSign { objectName: "RText"; anchors { right: parent.right; bottom: parent.bottom; margins: 20 } }
}
