import QtQuick
import Vandelix.Engine
import Vandelix.Ui

SurfaceBase {
    id: view

    property alias title: heading.text
    property bool canDisappear: true

    objectName: "ActionBar"
    width: parent.width
    height: 76
    color: Theme.woodDark

    ActionBar { m_CanDisappear: view.canDisappear; m_Background: view }
    Rectangle {
        anchors.fill: parent
        color: view.color

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 6; color: Qt.darker(view.color, 1.3) }
    }
    Label { id: heading; anchors { fill: parent; bottomMargin: 6 } size: Theme.textHeading; color: Theme.white }
}
