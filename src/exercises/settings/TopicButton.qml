import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// A topic or a digit of the chooser. Its caption is a bare number.
Button {
    property alias level: mark.level
    property alias family: mark.themeType

    objectName: "Topic" + level
    width: 66
    height: 64
    size: 28
    color: Theme.paper
    ink: Theme.ink
    opacity: enabled || selected ? 1 : 0.4
    onClicked: mark.OnClick()

    UIThemeBtn { id: mark }
}
