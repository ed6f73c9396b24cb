import QtQuick
import Vandelix.Engine

// A column that scrolls. Code adds its rows to `column`; each should take its parent's width.
Flickable {
    id: area

    default property alias rows: column.data
    readonly property alias column: column
    property alias spacing: column.spacing

    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    flickableData: [
        Column {
            id: column

            width: area.width - 14
            spacing: 10
        },
        ScrollThumb { view: area }
    ]
}
