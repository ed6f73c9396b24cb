import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Ui

Item {
    id: root

    // The daily panel lies over this one.
    property bool covered: false
    readonly property var modes: [
        { icon: "abacus", key: "StatOnAbacus", color: Theme.persimmon },
        { icon: "bulb", key: "StatInMind", color: Theme.plum },
        { icon: "play", key: "StatFreePlay", color: Theme.teal }
    ]

    component Total: Column {
        property alias key: caption.key
        property alias color: number.color
        property int count

        Label { id: number; text: parent.count; size: 72; width: 260 }
        Label { id: caption; width: 260 }
    }

    objectName: "StatPanel"
    anchors.fill: parent
    visible: false

    ShellPanel { role: ShellPanel.KelintaStat }
    ShellPanel { role: ShellPanel.KelintaSchoolStat }
    UIStatPanel {
        id: panel

        itemDateTemplate: StatDayRow {}
        itemSingleDateTemplate: StatSingleRow {}
        userView: list
        content: days.column
        statForDay: today
        pieView: totals
        pieChartButton: pieButton
        sheet: card
        pieChart: pie.chart
        pieImage: ring
        headerText: card.title
        headerDayText: summary
        onListCleared: days.contentY = 0
    }

    Backdrop {}
    Sheet {
        id: card

        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 1180
        height: 620
        titleKey: "StatHeaderText"
        titleShown: !root.covered
        accent: Theme.teal
        onCloseClicked: panel.OnClose()

        Item {
            id: list

            anchors { fill: parent; bottomMargin: 78 }

            Row {
                x: 180
                visible: !panel.empty

                Repeater {
                    model: [0, 1, 2, 4, 5]

                    Column {
                        required property int modelData

                        width: (days.column.width - 180) / 5
                        spacing: 2

                        Label { width: parent.width - 6; height: 46; key: "MiniGameName" + parent.modelData; size: 19 }
                        Row {
                            Repeater {
                                model: root.modes

                                Icon {
                                    required property var modelData

                                    width: ((days.column.width - 180) / 5 - 6) / 3
                                    height: 26
                                    name: modelData.icon
                                    color: modelData.color
                                }
                            }
                        }
                    }
                }
            }
            ScrollArea { id: days; objectName: "Days"; anchors { fill: parent; topMargin: 82 } }
            Column {
                anchors.centerIn: parent
                visible: panel.empty
                spacing: Theme.gap

                Icon { width: 760; height: 110; name: "chart"; color: Theme.line }
                Label { width: 760; key: "StatNothingYet"; size: Theme.textHeading; color: Theme.inkSoft }
            }
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 10 }
            visible: list.visible && !panel.empty
            spacing: 14

            Repeater {
                model: root.modes

                Row {
                    id: legend

                    required property var modelData

                    spacing: 6

                    Icon { height: 44; size: 26; name: legend.modelData.icon; color: legend.modelData.color }
                    Label { width: Math.min(implicitWidth, 170); height: 44; key: legend.modelData.key; size: Theme.textSmall; color: Theme.inkSoft }
                }
            }
        }

        Row {
            id: totals

            objectName: "Totals"
            anchors { centerIn: parent; verticalCenterOffset: -30 }
            visible: false
            spacing: 40

            Total { anchors.verticalCenter: pie.verticalCenter; key: "StatRight"; count: panel.correctAnswers; color: Theme.leaf }
            PieChart {
                id: pie

                width: 380
                hole: 0.45

                // A glaze that brings the slices' pure colours close to the palette.
                Arc { anchors { fill: parent; margins: 7 } thickness: 97; color: Theme.faded(Theme.inkSoft, 0.42) }
            }
            Total { anchors.verticalCenter: pie.verticalCenter; key: "StatWrong"; count: panel.incorrectAnswers; color: Theme.berry }
        }

        Column {
            id: today

            anchors { centerIn: parent; verticalCenterOffset: -26 }
            visible: false
            spacing: Theme.gap

            Label { width: 700; key: "StatRightToday"; size: Theme.textHeading }
            FillRing {
                id: ring

                anchors.horizontalCenter: parent.horizontalCenter
                width: 370
                height: 370
                thickness: 44

                Label { id: summary; objectName: "TodaySummary"; anchors { fill: parent; margins: 64 } size: 52 }
            }
        }

        Button { objectName: "AllDays"; anchors.bottom: parent.bottom; visible: !list.visible; icon: "back"; key: "StatAllDays"; color: Theme.paperShade; onClicked: panel.Init() }
        Row {
            anchors { bottom: parent.bottom; right: parent.right }
            spacing: Theme.gap

            Button { id: pieButton; objectName: "Pie"; width: 220; icon: "chart"; key: "StatTotals"; color: Theme.plum; onClicked: panel.OnPieChart() }
            Button { objectName: "Today"; width: 220; visible: !today.visible; icon: "sun"; key: "StatToday"; onClicked: panel.OnStatForDay() }
        }
    }
}
