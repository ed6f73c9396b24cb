import QtQuick
import Vandelix.App
import Vandelix.Device
import Vandelix.Engine
import Vandelix.Lessons
import Vandelix.Ui

Item {
    objectName: "LessonPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Lesson }
    UILessonPanel {
        id: panel

        menuBtn: menuButton
        lessonsBtn: lessonsButton
        homeWorkBtn: homeworkButton
        statBtn: statisticsButton
        feedbackBtn: feedbackButton
        eaBtn: deviceButton
        hideObjects: [shortcuts]
        pauseBtn: pauseButton
        textCountLesson: steps.counter
        statesController: steps.controller
        errorText: error
        loader: loading
        lessonsLeanWindow: lessons
        uIChooseLesson: lessons.chooser
        internetStatusWindow: offline
        endLeanWindow: finished
        nullifyLeanWindow: nullify
        nullifyText: request
        menuLeanWindow: menu
        menuPanel: firstPage
        menuPanels: [firstPage, settings, picker, leaveBanner, quit]
        abacusPanel: picker.panel
        goExitPanelBtn: exitButton
        escPanel: quit.panel
        settingsBtn: settingsButton
        settingsPanel: settings
        soundSlider: settings.soundSlider
        voiceSlider: settings.voiceSlider
    }

    RoundButton {
        id: menuButton

        objectName: "MenuButton"
        // The profile strip has the top left corner, and in the game room the school sign hangs on the right.
        x: panel.menuButtonUp ? parent.width - width - Theme.gap : Theme.gap
        y: panel.menuButtonUp ? 7 : 156
        icon: "menu"
        color: Theme.wood
    }
    RoundButton {
        id: pauseButton

        objectName: "PauseButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
        visible: false
        icon: "pause"
        color: Theme.sky
        onClicked: pause.pause.Pause()
    }
    StepButtons { id: steps; anchors { left: pauseButton.right; leftMargin: Theme.gap; verticalCenter: pauseButton.verticalCenter } }

    component Shortcut: Button {
        anchors.bottom: parent.bottom
        width: 204
        height: 72
        size: 19
        padding: 14
        visible: false
    }

    Row {
        id: shortcuts

        objectName: "Shortcuts"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        height: 96
        spacing: 12

        Shortcut { id: statisticsButton; key: "LessonStatisticsText"; icon: "chart"; color: Theme.paper }
        Shortcut { id: homeworkButton; key: "LessonHomeworkText"; icon: "home"; color: Theme.paper }
        Shortcut {
            id: lessonsButton

            objectName: "OpenLessons"
            width: 232
            height: 96
            key: "LessonsButtonText"
            icon: "book"
            size: 32
            color: Theme.plum

            Hint { key: "LessonsHintText"; showOnce: true }
        }
        Shortcut { id: deviceButton; objectName: "OpenDevice"; key: "AbacusPickerTitle"; icon: "abacus"; color: Theme.paper }
        Shortcut { id: feedbackButton; key: "LessonFeedbackText"; icon: "mail"; color: Theme.paper }
    }

    Card {
        objectName: "LessonError"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        width: 900
        height: 120
        visible: false
        rim: Theme.berry

        Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "warning"; size: 48; color: Theme.berry }
        Label { id: error; anchors { fill: parent; margins: 14; leftMargin: 96; rightMargin: 96 } }
        RoundButton {
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            icon: "close"
            color: Theme.paperShade
            onClicked: panel.HideErrorText()
        }
    }

    LessonsWindow { id: lessons }
    LessonNotice { id: offline; objectName: "LessonsOffline"; icon: "wifi-off"; headingKey: "LessonsOfflineTitle"; textKey: "LessonsOfflineText" }
    LessonNotice { id: finished; objectName: "LessonEnd"; icon: "trophy"; accent: Theme.sun; headingKey: "LessonEndTitle"; textKey: "LessonEndText" }

    ModalWindow {
        id: nullify

        objectName: "NullifyWindow"
        cardWidth: 560
        cardHeight: 420
        closable: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 290
            height: 190
            visible: panel.askedNumber === 0
            file: "device/cleared.svg"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            visible: panel.askedNumber !== 0
            spacing: 20

            Icon { name: "abacus"; size: 140; color: Theme.wood }
            Label { width: Math.min(implicitWidth, 330); height: 140; text: "= " + panel.askedNumber; size: 110; wrap: false; color: Theme.teal }
        }
        Label { id: request; y: 198; width: parent.width; height: 84; size: Theme.textTitle }
        Button {
            objectName: "Done"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            key: "NullifyButtonText"
            icon: "check"
            color: Theme.leaf
            onClicked: panel.CloseNulifyWindow(true)
        }
    }

    // Each page of the menu is a sheet of its own size.
    ModalWindowBase {
        id: menu

        objectName: "LessonMenu"
        anchors.fill: parent

        Backdrop { opacity: menu.presence; visible: !quit.visible }
        Sheet {
            id: firstPage

            anchors.centerIn: parent
            width: 520
            height: entries.height + 92
            titleKey: "LessonMenuTitle"
            onCloseClicked: panel.CloseMenuWindow()

            component Entry: Button { width: parent.width; height: 68 }

            Column {
                id: entries

                y: 6
                width: parent.width
                spacing: Theme.gap

                Entry { key: "ContinueButtonText"; icon: "play"; color: Theme.leaf; onClicked: panel.CloseMenuWindow() }
                Entry { id: settingsButton; key: "LessonSettingsText"; icon: "gear"; color: Theme.sky }
                Entry { key: "AbacusPickerTitle"; icon: "abacus"; color: Theme.teal; onClicked: panel.OpenAbacusPanel() }
                Entry { id: exitButton; key: "ExitButtonText"; icon: "exit"; color: Theme.berry }
            }
        }
        LessonSettings { id: settings; onCloseClicked: panel.ShowFirstPage() }
        AbacusPicker { id: picker; window: menu; leaveLessonBanner: leaveBanner }
        Item {
            id: leaveBanner

            objectName: "LeaveLessonBanner"
            anchors.fill: parent
            visible: false

            LeaveLessonBanner { escBtn: leaveCard.yesButton; noBtn: leaveCard.noButton }
            QuestionCard {
                id: leaveCard

                icon: "abacus"
                accent: Theme.teal

                Label { anchors.fill: parent; key: "LeaveLessonText"; size: 28 }
            }
        }
        QuitDialog { id: quit }
    }

    PausePanel { id: pause }

    Item {
        id: loading

        objectName: "LessonLoader"
        anchors.fill: parent
        visible: false

        Backdrop {}
        Card {
            anchors.centerIn: parent
            width: 440
            height: 190

            BeadSpinner { anchors.horizontalCenter: parent.horizontalCenter; y: 40 }
            Label { x: 20; y: 112; width: parent.width - 40; height: 50; key: "LoadingText"; size: Theme.textHeading }
        }
    }
}
