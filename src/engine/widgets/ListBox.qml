import QtQuick
import Vandelix.Engine

ListBoxBase {
    id: list

    property alias spacing: view.spacing
    property real rowHeight: 72

    onScrollAsked: index => view.positionViewAtIndex(index, ListView.Contain)

    ListView {
        id: view

        anchors.fill: parent
        model: list.count
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        reuseItems: true
        clip: true

        delegate: Item {
            id: slot

            required property int index
            property bool pooled: false

            width: view.width - 14
            height: list.rowHeight
            visible: !pooled
            Component.onCompleted: list.Bind(slot, index)
            ListView.onPooled: pooled = true
            ListView.onReused: {
                pooled = false
                list.Bind(slot, index)
            }

            Connections {
                target: list
                enabled: !slot.pooled
                function onRefilled() { list.Bind(slot, slot.index) }
            }
        }

        ScrollThumb { view: view }
    }
}
