import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// The buttons around the settings board while a flash game is set up.
Item {
    objectName: "KelintaPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Kelinta }
    UIKelintaPanel { id: panel; repeatButton: repeat; homeworkBtn: homework; achievementsBtn: awards; statBtn: statistics }

    CornerButton { objectName: "Quit"; icon: "back"; onClicked: panel.OnQuitButton() }
    CornerButton { objectName: "Feedback"; place: 1; icon: "mail"; color: Theme.sky; onClicked: panel.FeedbackToggle() }
    CornerButton { objectName: "StartInternal"; place: 2; icon: "bulb"; color: Theme.sun; onClicked: panel.OnStartInternal() }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        spacing: 12

        Button {
            id: repeat

            objectName: "Repeat"
            width: 240
            height: 68
            size: 20
            icon: "refresh"
            color: Theme.paper
            onClicked: panel.OnRepeat()

            Hint { key: "repeat_hint"; showOnce: true; shift: -60 }
        }
        Button {
            id: homework

            objectName: "Homework"
            width: 220
            height: 68
            size: 20
            key: "homework_button"
            icon: "book"
            onClicked: panel.OnHomeworkLoad()
        }
        RoundButton { id: statistics; objectName: "Statistics"; icon: "chart"; color: Theme.teal; onClicked: panel.GoStatPanel() }
        RoundButton { id: awards; objectName: "Achievements"; icon: "trophy"; color: Theme.plum; onClicked: panel.GoAchievementsPanel() }
    }
}
