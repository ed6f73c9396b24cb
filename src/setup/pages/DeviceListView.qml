import QtQuick
import Vandelix.Engine
import Vandelix.Setup

IllustratedPage {
    id: view

    readonly property alias page: page
    property bool forClass: false

    objectName: "DevicePage"
    headingKey: "SetupChooseAbacus"
    picture: "setup/search.svg"
    pictureShare: 0.32
    spacing: 14

    EKSelectPage {
        id: page

        isRefresh: true
        foundText: found
        eabacusCount: count
        abacusNotFound: none
        scrollView: list
        content: list.column
        eabacusItemTemplate: NetworkRow { symbol: "abacus" }
        yesBtn: yes
        eabacusesWindow: window
        scanAgainWindow: again
    }
    Column {
        id: window

        width: parent.width
        spacing: 12

        SetupStep { id: none; icon: "search"; color: Theme.berry; key: "SetupNoAbacus" }
        Item {
            width: parent.width
            height: view.height - window.y - y - (view.forClass ? question.height + window.spacing : 0)

            ScrollArea { id: list; anchors.fill: parent }
        }
        Item {
            id: question

            width: parent.width
            height: yes.height
            visible: view.forClass

            Column {
                id: found

                anchors { left: parent.left; right: yes.left; rightMargin: 12; verticalCenter: parent.verticalCenter }

                Row {
                    spacing: 8

                    Label { key: "Found"; size: 20; color: Theme.teal }
                    Label { id: count; objectName: "Count"; size: 20; color: Theme.teal }
                }
                Label { width: parent.width; height: 30; key: "SetupTakeAll"; size: 20; horizontalAlignment: Text.AlignLeft }
            }
            Button {
                id: yes

                objectName: "TakeAll"
                anchors { right: no.left; rightMargin: 12 }
                width: 116
                key: "YesButtonText"
                color: Theme.teal
                onClicked: page.SetScanResultsToFinishPage()
            }
            Button {
                id: no

                objectName: "NotAll"
                anchors.right: parent.right
                width: yes.visible ? 116 : implicitWidth
                key: yes.visible ? "NoButtonText" : "SetupSearchAgain"
                color: Theme.paperShade
                onClicked: page.OfferScanAgain()
            }
        }
    }
    Column {
        id: again

        width: parent.width
        visible: false
        spacing: 22

        SetupStep { icon: "search"; key: "SetupSearchAgainHint" }
        Row {
            spacing: Theme.gap

            Button { objectName: "ScanAgain"; key: "SetupSearchAgain"; color: Theme.teal; onClicked: page.ScanAgain() }
            Button { width: 140; key: "NoButtonText"; color: Theme.paperShade; onClicked: page.NoScanAgain() }
        }
    }
}
