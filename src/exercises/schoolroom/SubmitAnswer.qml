import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// Hands in the number on the beads.
Button {
    objectName: "SubmitAnswer"
    anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
    width: 210
    height: 92
    key: "homework_answer"
    icon: "check"
    size: Theme.textHeading
    color: Theme.leaf
}
