import QtQuick
import Vandelix.Engine
import Vandelix.Lessons
import Vandelix.Ui

ModalWindow {
    readonly property alias chooser: chooser

    objectName: "LessonsWindow"
    cardWidth: 780
    cardHeight: 590
    titleKey: "LessonsButtonText"
    accent: Theme.plum

    Item {
        anchors.fill: parent

        UIChooseLesson { id: chooser; content: list.column; lessonButton: LessonEntry {} themeItem: ThemeEntry {} }
        ScrollArea { id: list; anchors { fill: parent; leftMargin: 14; topMargin: 6 } }
        BeadSpinner { anchors.centerIn: parent; visible: chooser.waiting }
    }
}
