import QtQuick
import Vandelix.App
import Vandelix.Engine
import Vandelix.Teacher

Section {
    component Tip: ListRow {
        property alias icon: badge.icon
        property alias key: words.key

        height: 106

        Medallion { id: badge; x: 20; y: 19; width: 68; color: Theme.teal; border.width: 0 }
        Cell { id: words; x: 108; width: parent.width - 128; wrap: true; size: 22 }
    }

    objectName: "HelpPanel"
    titleKey: "TeacherHelpTitle"

    HelpPanel {}
    ScrollArea {
        anchors { fill: parent; topMargin: 76; rightMargin: -14 }

        Tip { icon: "wifi"; key: "TeacherHelpDevices" }
        Tip { icon: "users"; key: "TeacherHelpGroup" }
        Tip { icon: "abacus"; key: "TeacherHelpClass" }
        Tip { icon: "play"; key: "TeacherHelpGame" }
        Tip { icon: "chart"; key: "TeacherHelpResults" }
    }
}
