import QtQuick
import Vandelix.Engine

// A round button in the bottom left corner, where every screen of the room has its way out.
RoundButton {
    // 0 is the corner itself.
    property int place: 0

    anchors { left: parent.left; bottom: parent.bottom; margins: 20; leftMargin: 20 + 76 * place }
    color: Theme.berry
}
