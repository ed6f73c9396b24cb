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
    opacity: enabled ? 1 : selected ? 0.8 : 0.35
    onClicked: mark.OnClick()

    UIThemeBtn { id: mark }
}
