import QtQuick
import Vandelix.Device
import Vandelix.Engine

Item {
    anchors.fill: parent

    EKMonitor {
        id: monitor

        debugUI: ui
        uiPanel: panel
        infoPanel: info
        logShareButon: share
        screenLog: lastExercise
        indicator: summary
        ekelintaSelectedView: log.view
        allLogsToggle: allLines
        content: rows.column
        iconsParent: icons
        itemTemplate: MonitorRow {}
        iconTemplate: MonitorIcon {}
        eventSprites: [
            EventIcon { objectName: "send"; icon: "upload"; color: Theme.sky },
            EventIcon { objectName: "receive"; icon: "download"; color: Theme.plum }
        ]
    }

    Item {
        id: ui

        objectName: "DeviceMonitor"
        anchors.fill: parent
        visible: false

        Label {
            id: lastExercise

            anchors { left: parent.left; bottom: strip.top; margins: 10 }
            size: 16
            color: Theme.white
            outline: Theme.night
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            id: strip

            anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
            spacing: 8

            Button {
                objectName: "MonitorSummary"
                width: 120
                height: 56
                color: summary.color
                onClicked: summary.OnClick()

                EKIndicator { id: summary; indicatorText: count }
                Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "abacus"; size: 26; color: Theme.white }
                Label { id: count; anchors { fill: parent; leftMargin: 44; rightMargin: 8 } size: 18; color: Theme.white }
            }
            Row { id: icons; spacing: 8 }
        }
        Sheet {
            id: panel

            objectName: "MonitorPanel"
            anchors { fill: parent; margins: 48; bottomMargin: 84 }
            visible: false
            titleText: "Devices"
            accent: Theme.night
            onCloseClicked: monitor.Toggle()

            Row {
                id: tools

                spacing: Theme.gap

                Toggle { id: allLines; objectName: "AllLines"; text: "All traffic"; size: 20 }
                Button { text: "WiFi setup"; icon: "wifi"; size: 20; color: Theme.paperShade; onClicked: monitor.ShowSetup() }
                Button { id: share; text: "Share log"; icon: "send"; size: 20; color: Theme.paperShade; onClicked: monitor.ShareLogs() }
                Button { text: "Scanner"; icon: "info"; size: 20; color: Theme.paperShade; onClicked: monitor.ToggleInfoPanel() }
                Label {
                    id: info

                    height: Theme.touch
                    size: 20
                    color: Theme.inkSoft

                    InfoOverlayPanel { scanText: info }
                }
            }
            ScrollArea { id: rows; anchors { fill: parent; topMargin: tools.height + Theme.gap } }
            MonitorLog { id: log; anchors.fill: rows }
        }
    }
}
