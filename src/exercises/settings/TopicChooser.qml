import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The back of the settings board.
Item {
    id: chooser

    required property UIThemesManager manager
    readonly property alias heading: heading
    readonly property alias allTopics: allTopics
    readonly property alias oneWayTopics: oneWayTopics
    readonly property alias digits: digits
    readonly property alias options: options
    readonly property alias random: random
    readonly property alias brain: brain
    readonly property alias oneLine: oneLine
    readonly property alias glyphs: glyphs
    readonly property alias everything: everything
    readonly property alias symmetry: symmetry
    readonly property alias rounding: rounding
    readonly property alias fifty: fifty
    readonly property alias hundred: hundred

    component Family: Row {
        id: row

        property int family
        property int firstLevel
        property alias captions: buttons.model

        spacing: 8

        Label { width: 196; height: 60; key: "topicLevel" + row.family; horizontalAlignment: Text.AlignLeft; color: Theme.white }
        Repeater {
            id: buttons

            TopicButton {
                required property int index
                required property int modelData

                level: row.firstLevel + index
                family: row.family
                text: modelData
            }
        }
    }
    component Switch: Button {
        width: 209
        height: 66
        size: 19
        iconSize: 30
        padding: 10
        color: Theme.paper
    }
    component Option: CheckBox {
        width: 209
        height: 56
        size: 19
        ink: Theme.white
    }

    objectName: "TopicChooser"

    Label { id: heading; objectName: "HeadText"; x: 80; y: 10; width: parent.width - 160; height: 56; size: 34; color: Theme.sun }

    Item {
        x: 26
        y: 72
        width: 860
        height: (digits.visible ? 500 : switches.y) - y - 10

        Column {
            id: allTopics

            anchors.verticalCenter: parent.verticalCenter
            spacing: options.visible ? 7 : 16

            Family { family: 1; firstLevel: 0; captions: [2, 3, 4, 5, 6, 7, 8, 9] }
            Family { family: 2; firstLevel: 8; captions: [4, 3, 2, 1] }
            Family { family: 3; firstLevel: 12; captions: [9, 8, 7, 6, 5, 4, 3, 2, 1] }
            Family { family: 4; firstLevel: 21; captions: [6, 7, 8, 9] }
        }
        Column {
            id: oneWayTopics

            anchors.verticalCenter: parent.verticalCenter
            spacing: 36

            Family { family: 3; firstLevel: 0; captions: [9, 8, 7, 6, 5, 4, 3, 2, 1] }
            Family { family: 4; firstLevel: 9; captions: [6, 7, 8, 9] }
        }
        Grid {
            id: digits

            anchors.centerIn: parent
            columns: 5
            spacing: 22

            Repeater {
                model: 10

                TopicButton {
                    required property int index

                    level: index
                    text: index
                    width: 130
                    height: 140
                    size: 72
                    radius: Theme.cardRadius
                }
            }
        }
    }

    Row {
        id: switches

        x: 26
        y: options.visible ? 370 : 424
        visible: !digits.visible
        spacing: 8

        Switch { id: brain; objectName: "Mode"; color: Theme.sky; onClicked: chooser.manager.ToggleBrain() }
        Switch { id: oneLine; objectName: "OneLine"; key: "StringButtonSubtText"; icon: "list"; onClicked: chooser.manager.ToggleOneString() }
        Switch { id: random; objectName: "Random"; key: "random_text"; icon: "refresh"; onClicked: chooser.manager.ToggleRandom() }
        Switch { id: glyphs; objectName: "Glyphs"; key: "glyphs_text"; icon: "key"; onClicked: chooser.manager.ToggleGlyphs() }
    }
    Row {
        id: options

        x: 26
        y: 444
        spacing: 8

        Option { id: symmetry; objectName: "Symmetry"; key: "SymmetryToggleText" }
        Option { id: rounding; objectName: "Rounding"; key: "RoundingToggleText" }
        Option { id: fifty; objectName: "Fifty"; key: "fifty_text" }
        Option { id: hundred; objectName: "Hundred"; key: "hundred_text" }
    }

    Button { objectName: "Close"; x: 26; y: 510; width: 209; height: 72; key: "BackButtonText"; icon: "back"; color: Theme.paperShade; onClicked: chooser.manager.OnClose() }
    Button {
        id: everything

        objectName: "AllTopics"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 510
        width: 280
        height: 72
        key: "all_topics_text"
        icon: "star"
        color: Theme.paper
        onClicked: chooser.manager.ToggleAllThemes()
    }
    Button { objectName: "Confirm"; x: 677; y: 510; width: 209; height: 72; key: "OkText"; icon: "check"; color: Theme.leaf; onClicked: chooser.manager.OnSubmitThemes() }
}
