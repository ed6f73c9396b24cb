import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

Item {
    SeqGenerator { id: generator }

    Backdrop {}
    Sheet {
        anchors.centerIn: parent
        width: 860
        height: 260
        titleText: "Example export"
        accent: Theme.teal
        closable: false

        FillBar { y: 20; width: parent.width; fillAmount: generator.progress }
        Label { anchors { fill: parent; topMargin: 60 } text: generator.outcome || "Asking the school for examples…" }
    }
}
