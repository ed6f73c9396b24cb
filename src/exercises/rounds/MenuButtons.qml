import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The buttons around the settings board while a game on the abacus is set up.
Item {
    id: menu

    readonly property alias homeworkButton: homework
    readonly property alias statisticsButton: statistics

    signal quit()
    signal feedback()
    signal homework()
    signal statistics()

    anchors.fill: parent

    CornerButton { objectName: "Quit"; icon: "back"; onClicked: menu.quit() }
    CornerButton { objectName: "Feedback"; place: 1; icon: "mail"; color: Theme.sky; onClicked: menu.feedback() }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: 12

        Button { id: homework; objectName: "Homework"; width: 220; height: 68; size: 20; key: "homework_button"; icon: "book"; onClicked: menu.homework() }
        RoundButton { id: statistics; objectName: "Statistics"; icon: "chart"; color: Theme.teal; onClicked: menu.statistics() }
    }
}
