import QtQuick
import Vandelix.Engine
import Vandelix.Net
import Vandelix.Student

// A day, and for each game its answers on the abacus, in the mind and in free play.
ButtonBase {
    id: row

    readonly property real dateWidth: 180

    component Count: Label {
        width: parent.width / 3
        height: parent.height
        size: 22
        color: text === "0" ? Theme.line : Theme.ink
    }

    objectName: "Day"
    width: parent ? parent.width : 0
    height: Theme.touch
    onClicked: item.OnClick()

    UIStatDateItem { id: item; date: day }

    Patch { anchors.fill: parent; color: row.hovered ? Theme.sun : Theme.paperShade }
    Label { id: day; width: row.dateWidth; height: parent.height; size: 22; color: Theme.woodDark }
    Row {
        x: row.dateWidth
        y: 6
        spacing: 6

        Repeater {
            model: [GameType.PlusMinus, GameType.Plus, GameType.Minus, GameType.Multiply, GameType.GuessNumber]

            Patch {
                id: block

                required property int modelData

                width: (row.width - row.dateWidth) / 5 - 6
                height: row.height - 12
                radius: 13
                color: Theme.white

                StatDateItem { key: block.modelData; numbers: [abacus, mind, other] }
                Count { id: abacus }
                Count { id: mind; x: width }
                Count { id: other; x: 2 * width }
            }
        }
    }
}
