import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Ui

PointerArea {
    id: view

    objectName: "Parallax"
    clip: true

    ParallaxScrollPage { m_TopContainer: header; m_ScrollContainer: sheet }
    QuickScrollerVertical { m_ScrollContainer: sheet; m_Viewport: view }
    Rectangle {
        id: header

        objectName: "Header"
        width: parent.width
        height: 180
        color: Theme.sky

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: "abacus"; size: 80; color: Theme.white }
        Label { y: 120; width: parent.width; text: "A parallax page"; color: Theme.white }
    }
    Rectangle {
        id: sheet

        y: header.height
        width: parent.width
        height: rows.height + 16
        color: Theme.paper

        KitRows { id: rows; y: 8; count: 20; factor: 3 }
    }
}
