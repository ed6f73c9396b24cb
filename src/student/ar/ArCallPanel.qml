import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student

// Beside the two buttons of the settings layer.
Item {
    anchors { top: parent.top; right: parent.right; topMargin: 12; rightMargin: Theme.gap + 148 }
    width: button.width
    height: button.height
    visible: false

    ShellPanel { role: ShellPanel.ArCall }
    UIARPanel { id: panel }

    Button {
        id: button

        objectName: "ArButton"
        height: 68
        radius: 32
        visible: panel.offered
        icon: "camera"
        text: "AR"
        color: Theme.plum
        onClicked: panel.LoadAR()
    }
}
