import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Teacher

// The side bar, and beside it the panel of the chosen section.
SurfaceBase {
    id: view

    readonly property alias lessonButton: lesson
    readonly property alias groupsTab: groups
    readonly property alias abacusTab: abacuses
    readonly property alias settingsTab: settings
    readonly property alias helpTab: help

    signal signOutClicked()

    component Tab: ToggleBase {
        id: tab

        property alias key: name.key
        readonly property color ink: checked ? Theme.ink : Theme.paper

        width: parent.width
        height: 60
        exclusive: true

        Patch { anchors.fill: parent; color: Theme.faded(Theme.paper, tab.checked ? 1 : tab.hovered ? 0.15 : 0) }
        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 28; name: tab.icon; color: tab.ink }
        Cell { id: name; x: 54; width: parent.width - 62; size: 21; color: tab.ink }
    }

    objectName: "MenuPage"
    anchors.fill: parent
    visible: false

    MenuPage { userNameTxt: userName; onlineTxt: online; offlineTextHelper: helper }
    Rectangle { anchors.fill: parent; color: Theme.paper }
    Rectangle {
        id: bar

        width: 244
        height: parent.height
        color: Theme.night

        Column {
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 8

            Medallion { y: 0; width: 76; icon: "user"; color: Theme.teal; border.width: 0 }
            Label { id: userName; objectName: "UserName"; width: parent.width; height: 44; size: 22; color: Theme.paper }
            Label { id: online; width: parent.width; height: 22; size: 17 }
            Label { id: helper; width: parent.width; height: 40; size: 14; color: Theme.line; key: "TeacherOfflineHelp" }
            Item { width: 1; height: 10 }
            Button { id: lesson; objectName: "LessonButton"; width: parent.width; icon: "play"; key: "TeacherLesson"; size: 22 }
            Item { width: 1; height: 10 }
            Tab { id: groups; objectName: "GroupsTab"; icon: "users"; key: "TeacherGroups" }
            Tab { id: abacuses; objectName: "AbacusTab"; icon: "abacus"; key: "TeacherAbacuses" }
            Tab { id: settings; objectName: "SettingsTab"; icon: "gear"; key: "TeacherSettings" }
            Tab { id: help; objectName: "HelpTab"; icon: "help"; key: "TeacherHelp" }
        }
        QuietButton {
            objectName: "SignOut"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            icon: "exit"
            key: "TeacherSignOut"
            color: Qt.lighter(Theme.night, 1.5)
            onClicked: view.signOutClicked()
        }
    }
    Item {
        anchors { fill: parent; leftMargin: bar.width }

        GroupsPanelView {}
        StudentsPanelView {}
        StatPanelView {}
        AbacusPanelView {}
        HelpPanelView {}
        Item { SettingsPanel {} }
    }
}
