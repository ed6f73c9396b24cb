import QtQuick
import Vandelix.Engine

// A text in one column of a list's row.
Label {
    height: parent.height
    wrap: false
    horizontalAlignment: Text.AlignLeft
}
