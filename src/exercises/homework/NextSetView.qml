import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The next set: its game, and a chip for each thing that it asks for.
Item {
    id: view

    readonly property alias panel: panel
    readonly property bool filled: heading.text !== "" || line1.text !== ""
    // Four chips have room to be large; nine have not.
    readonly property int rows: Math.max(2, Math.ceil(chips.visibleChildren.length / 2))

    component Chip: Patch {
        readonly property alias label: label
        property alias text: label.text
        property color accent

        width: (chips.width - chips.spacing) / 2
        height: Math.min(72, (chips.height + chips.spacing) / view.rows - chips.spacing)
        radius: height / 2
        visible: false

        Rectangle {
            width: parent.height
            height: width
            radius: width / 2
            color: parent.accent

            Icon { anchors.centerIn: parent; size: parent.width * 0.56; color: Theme.white }
        }
        Label {
            id: label
            anchors { fill: parent; margins: 2; leftMargin: parent.height + 14; rightMargin: 16 }
            horizontalAlignment: Text.AlignLeft
        }
    }

    component Badge: Patch {
        width: 56
        height: 56
        radius: 28
        visible: false
    }

    visible: filled

    UINextSetPanel {
        id: panel
        header: heading
        calculate: picture
        gameLevel: level
        fields: [line0.label, line1.label, line2.label, line3.label, line4.label, line5.label, line6.label,
                 line7.label, line8.label, line9.label]
    }

    Label { id: heading; objectName: "SetHeader"; x: 70; width: parent.width - 140; height: 56; size: 40; color: Theme.persimmon }
    Badge {
        color: Theme.teal

        Icon { id: picture; anchors.centerIn: parent; size: 34; color: Theme.white }
    }
    Badge {
        x: parent.width - width
        color: Theme.sun

        Label { id: level; objectName: "GameLevel"; anchors { fill: parent; margins: 6 } size: 28 }
    }
    Flow {
        id: chips
        objectName: "SetLines"
        anchors { fill: parent; topMargin: view.rows > 2 ? 62 : 72 }
        spacing: view.rows > 3 ? 5 : 12

        Chip { id: line0; accent: Theme.persimmon }
        Chip { id: line1; accent: Theme.plum }
        Chip { id: line2; accent: Theme.sky }
        Chip { id: line3; accent: Theme.leaf }
        Chip { id: line4; accent: Theme.persimmon }
        Chip { id: line5; accent: Theme.teal }
        Chip { id: line6; accent: Theme.berry }
        Chip { id: line7; accent: Theme.plum }
        Chip { id: line8; accent: Theme.sky }
        Chip { id: line9; accent: Theme.leaf }
    }
}
