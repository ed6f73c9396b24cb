import QtQuick
import Vandelix.Engine

// Shows how far a Flickable is scrolled, at its right edge.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.contentHeight > view.height + 1
    x: view.width - width
    y: Math.max(0, Math.min(view.visibleArea.yPosition / Math.max(0.001, 1 - view.visibleArea.heightRatio), 1)) * (view.height - height)
    width: 7
    height: Math.max(32, view.visibleArea.heightRatio * view.height)
    radius: 4
    color: Theme.faded(Theme.wood, 0.7)
}
