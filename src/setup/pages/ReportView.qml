import QtQuick
import Vandelix.Engine
import Vandelix.Setup

IllustratedPage {
    readonly property alias page: page

    objectName: "ReportPage"
    headingKey: "SetupReportTitle"
    picture: "setup/light-green.svg"

    FinishReport { id: page; isButtons: false; countText: count }
    Label { id: count; objectName: "Report"; width: parent.width; horizontalAlignment: Text.AlignLeft }
    SetupStep { icon: "bulb"; color: Theme.leaf; key: "SetupReportHint" }
    Row {
        spacing: Theme.gap

        Button { width: 180; key: "YesButtonText"; icon: "check"; color: Theme.leaf; onClicked: page.Yes() }
        Button { width: 180; key: "NoButtonText"; icon: "close"; color: Theme.paperShade; onClicked: page.No() }
    }
}
