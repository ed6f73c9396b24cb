import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.App
import Vandelix.Abacus
import Vandelix.Exercises
import Vandelix.Bank
import Vandelix.Editions
import Vandelix.Student

// The grandpa's study. The points at which things stand are those of art/room_plan.py.
WorldView {
    anchors.fill: parent
    background: Theme.paperShade
    camera: RoomCamera { id: roomCamera }

    Node {
        SceneLoader { dedPlace: grandpaPlace; schoolSignPlace: sign }
    }
    Node { id: grandpaPlace; position: "-2.2, 0.025, -0.35" }
    SushiTable { position: "-2.15, 0.025, 0.42" }
    SchoolSignProp { id: sign; position: "3.78, 2.3, -1.9" }
    Atm { position: "3.48, 0, -1.55" }
    ChosenGame { position: "-0.8, 0.28, 0.45"; scale: "0.62, 0.62, 0.62" }

    GameShelf {
        position: "5.9, 1.12, 3.4"
        eulerRotation.y: -90
        scale: "0.84, 0.84, 0.84"
        homeworkController: homework

        HomeworkStand { id: homework }
    }

    // One of the three hangs here at a time. A board's face is 3.2 by 2.1 m and lies at z = 0.04 on either side.
    Node {
        objectName: "GameArea"
        position: "0.6, 2, 0"

        DisplayController {
            board: answerBoard.controller
            abacus: abacus.controller
            gameSettings: settingsBoard.settings
            manualStarter: settingsBoard.starter
        }

        SettingsBoard { id: settingsBoard }
        AnswerBoard { id: answerBoard; visible: false }
        Abacus {
            id: abacus

            controller.settings: settingsBoard.settings
            visible: false
            y: -1.1
            scale: "2.55, 2.55, 2.55"
            tilt: 0

            GltfModel { source: "Furniture"; part: "AbacusHanger"; y: AbacusLayout.above; z: -0.02; scale: "0.4, 0.4, 0.4" }
        }
    }

    HomeworkDesk { id: homeworkDesk; x: 0.6; multiplying: homeworkControls.multiplying }

    HomeworkControls { id: homeworkControls; desk: homeworkDesk; camera: roomCamera; sceneCamera: roomCamera.sceneCamera }
    // Guests and teachers are set no homework.
    StudentOnly { target: homeworkControls }
    SkipButton {}
}
