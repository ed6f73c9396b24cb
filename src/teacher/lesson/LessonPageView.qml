import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

SurfaceBase {
    objectName: "LessonPage"
    anchors.fill: parent
    visible: false

    LessonPage { backBtn: back }
    Rectangle { anchors.fill: parent; color: Theme.paper }
    Rectangle {
        id: bar

        width: parent.width
        height: 80
        color: Theme.night

        QuietButton { id: back; objectName: "ToMenu"; x: 24; y: 11; icon: "home"; color: Qt.lighter(Theme.night, 1.5) }
        Cell { id: header; objectName: "GroupHeader"; x: 104; y: 8; width: parent.width - 340; height: 64; wrap: true; color: Theme.paper }
        LessonClock { x: parent.width - width - 24; y: 12 }
    }
    Item {
        anchors { fill: parent; topMargin: bar.height - 8; bottomMargin: -6 }

        PreGamePanelView { header: header }
        GameSettingsView {}
        StatGamePanelView {}
    }
}
