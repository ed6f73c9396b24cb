import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student

Item {
    id: root

    component Award: Patch {
        id: award

        property alias icon: mark.name
        property alias key: caption.key
        property color accent
        readonly property alias count: number

        width: 256
        height: 270

        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 104
            height: 104
            radius: 52
            color: award.accent
            rim: Theme.sun

            Icon { id: mark; anchors.centerIn: parent; size: 56; color: Theme.white }
        }
        Label { id: number; x: 10; y: 134; width: parent.width - 20; height: 64; size: 52; color: award.accent }
        Label { id: caption; x: 10; y: 198; width: parent.width - 20; height: 60; size: 20 }
    }
    // A ring of beads.
    component Bracelet: Item {
        id: bracelet

        property color color

        width: 104
        height: 104

        Arc { anchors { fill: parent; margins: 9 } thickness: 4; color: Theme.woodDark }
        Repeater {
            model: 10

            Patch {
                required property int index

                x: 40 + 40 * Math.sin(index * Math.PI / 5)
                y: 40 + 40 * Math.cos(index * Math.PI / 5)
                width: 24
                height: 24
                color: bracelet.opacity < 1 ? Theme.line : index === 0 ? Theme.sun : bracelet.color
            }
        }
    }

    objectName: "AchievementsPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.Achievements }
    AchievementsPanelAnimator { id: slide }
    UIAchievementsPanel {
        id: panel

        animator: slide
        achievementsBtn: card.closeButton
        olympicCountText: wins.count
        homeworkDoneText: homework.count
        actionsText: actions.count
        bracelets: [first, second, third, fourth, fifth, sixth]
    }

    Backdrop { opacity: slide.progress }
    Sheet {
        id: card

        anchors { centerIn: parent; verticalCenterOffset: 12 - (1 - slide.progress) * root.height }
        width: 856
        height: 530
        titleKey: "AwardsTitle"
        accent: Theme.plum
        onCloseClicked: panel.Toggle()

        Row {
            spacing: Theme.gap

            Award { id: wins; objectName: "Wins"; icon: "trophy"; key: "AwardsOlympiads"; accent: Theme.persimmon }
            Award { id: homework; objectName: "Homework"; icon: "book"; key: "AwardsHomework"; accent: Theme.teal }
            Award { id: actions; objectName: "Actions"; icon: "star"; key: "AwardsActions"; accent: Theme.plum }
        }
        Label { y: 284; width: parent.width; key: "AwardsBracelets"; color: Theme.inkSoft }
        Row {
            objectName: "Bracelets"
            anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
            spacing: 28

            Bracelet { id: first; color: Theme.leaf }
            Bracelet { id: second; color: Theme.sky }
            Bracelet { id: third; color: Theme.persimmon }
            Bracelet { id: fourth; color: Theme.berry }
            Bracelet { id: fifth; color: Theme.plum }
            Bracelet { id: sixth; color: Theme.night }
        }
    }
}
