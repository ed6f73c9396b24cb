import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

// The levels of one family. Its object name is the family's code, and each button's its level.
ListRow {
    id: family

    property alias key: name.key
    property var levels: []
    property color accent

    height: Math.max(94, buttons.height + 40)

    ThemeButtonGroup {}
    HeadCell { id: name; x: 16; y: 4; width: parent.width - 32; height: 26 }
    Flow {
        id: buttons

        x: 12
        y: 31
        width: parent.width - 24
        spacing: 8

        Repeater {
            model: family.levels

            ToggleBase {
                id: level

                required property int modelData

                objectName: modelData
                width: 58
                height: 56

                ClassTopicButton {}
                Patch {
                    anchors.fill: parent
                    color: level.checked ? family.accent : Theme.faded(family.accent, level.hovered ? 0.3 : 0.14)
                }
                Label { anchors.fill: parent; text: level.modelData; size: 26; color: level.checked ? Theme.white : Theme.ink }
            }
        }
    }
}
