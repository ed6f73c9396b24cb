import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Abacus
import Vandelix.Exercises
import Vandelix.Editions
import Vandelix.Teacher

// The grandpa's study as the class sees it during an example. It takes the place of `uiCanvas`.
Item {
    id: room

    property alias uiCanvas: helper.uiCanvas

    anchors.fill: parent
    visible: false

    WorldView {
        anchors.fill: parent
        background: Theme.paperShade
        camera: RoomCamera {}

        Node {
            VandelixAnimationHelper {
                id: helper

                dedPlace: grandpaPlace
                schoolSignPlace: sign
                gameCanvas: room
                boardController: board.controller
            }
        }
        Node { id: grandpaPlace; position: "-2.2, 0.025, -0.35" }
        SushiTable { position: "-2.15, 0.025, 0.42" }
        GltfModel {
            id: sign

            source: "Furniture"
            part: "SchoolSign"
            position: "3.78, 2.3, -1.9"

            WorldPanel {
                z: 0.09
                width: 180
                height: 52
                metres: 1

                Label { anchors { fill: parent; margins: 4 } key: "school_sign"; size: 32 }
            }
        }
        AnswerBoard { id: board; position: "0.6, 2, 0" }
    }
    GamePanelView {}
}
