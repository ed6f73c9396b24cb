import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

Item {
    objectName: "KeyboardInput"
    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    width: 200
    height: 84
    visible: false

    UIKeyboardInput { id: input }
    Button { objectName: "Submit"; anchors.fill: parent; icon: "check"; iconSize: 44; color: Theme.leaf; onClicked: input.OnSubmit() }
}
