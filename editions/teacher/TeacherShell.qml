import QtQuick
import Vandelix.Engine
import Vandelix.Editions
import Vandelix.Teacher

// The teacher's pages, panels and windows, which lie over whichever scene is loaded.
Item {
    WSApi {}
    LessonManager {}
    QuorUIManager {
        id: screens

        lessonBtn: menu.lessonButton
        groupsTogg: menu.groupsTab
        abacusTogg: menu.abacusTab
        settingsTogg: menu.settingsTab
        helpTogg: menu.helpTab
        windowsParent: windows
    }

    Item {
        id: pages

        anchors.fill: parent

        AuthPageView {}
        MenuPageView { id: menu; onSignOutClicked: screens.Logout() }
        LessonPageView {}
    }
    ClassGameRoom { uiCanvas: pages }
    Item {
        id: windows

        anchors.fill: parent

        StartWindView {}
        SettingsWindView {}
        GroupWindView {}
        PupilWindows {}
        DeviceWindows {}
        LessonWindows {}
    }
}
