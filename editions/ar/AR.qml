import QtQuick
import QtQuick3D
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Student
import Vandelix.Ui

// The corner with the board of cards and the puzzle table, and the camera's view that takes its place.
Item {
    id: scene

    // The jigsaw's cells are 9.9 units wide, which makes a metre this long.
    readonly property real metre: 33

    anchors.fill: parent

    PuzzleManager {
        id: puzzles

        warningPanel: cameraView.hintPanel
        warningText: cameraView.hint
        boldText: "<b>VandelixAR</b>"
        androidMarketLink: "<color=" + Theme.leaf + ">Android</color>"
        iOSMarketLink: "<color=" + Theme.teal + ">iOS</color>"
        arWarningPanel: safety
        arWarningText: safetyText
        arManager: cameraView.arManager
        closeButton: exit
        closeCanvas: corner
        enableButton: enable
        jigsaw: board.jigsaw
    }

    Item {
        id: corner

        anchors.fill: parent

        UICardStatPanel {
            id: cards

            cardsContent: tiles
            itemCardTemplate: CardTile {}
            enableButtonText: enable
            cardPrevImageParent: preview
            cardPrevImage: previewPicture
            loadingImage: previewSpinner
        }

        WorldView {
            anchors.fill: parent
            background: Theme.paperShade
            camera: WorldCamera {
                id: eye

                readonly property Framing whole: Framing { wide: Viewpoint { position: "0, 50, 92"; target: "0, 15, -12" } }
                readonly property Framing wall: Framing { wide: Viewpoint { position: "0, 25, 42"; target: "0, 25, -36" } }
                readonly property Framing table: Framing { wide: Viewpoint { position: "0, 54, 9"; target: "0, 0, 0" } }

                viewAngle: 38
                framedAspect: 16 / 10
                clipNear: 5
                clipFar: 600
                position: whole.wide.position
                eulerRotation: whole.wide.eulerRotation

                SceneCamera { cameraPlaces: [eye.whole, eye.wall, eye.whole, eye.whole, eye.whole, eye.whole, eye.whole, eye.table] }
            }

            GltfModel { source: "CardCorner"; part: "Corner"; scale: Qt.vector3d(scene.metre, scene.metre, scene.metre) }
            JigsawBoard { id: board }
            Node {
                objectName: "PuzzleTray"

                Collider { layer: "Tray"; center: "0, -0.5, 0"; size: "52, 1, 32"; onPointerClicked: puzzles.OnPuzzleReleased() }
                // From afar a press on a piece also means "come closer".
                Collider { enabled: !puzzles.zoomed; center: "0, 1, 0"; size: "59, 2, 38"; onPointerClicked: puzzles.OnPuzzleReleased() }
            }

            WorldPanel {
                objectName: "CardsPanel"
                position: Qt.vector3d(0, 0.77, -1.04).times(scene.metre)
                width: 1000
                height: 534
                metres: 2.06 * scene.metre

                Patch { anchors.fill: parent; radius: 8 }
                Label { y: 10; width: 1000; height: 64; key: "ar_my_cards"; size: Theme.textTitle; color: Theme.woodDark }
                ScrollArea {
                    anchors { fill: parent; margins: 16; topMargin: 84; leftMargin: 34 }

                    Grid { id: tiles; objectName: "Cards"; columns: 4; spacing: 20 }
                }
                ButtonBase { anchors.fill: parent; visible: !cards.open && !puzzles.zoomed; onClicked: cards.ShowStatPanel() }
            }
        }

        CornerButton { id: exit; objectName: "ExitAr"; icon: "home"; onClicked: puzzles.OnExit() }
        CornerButton { objectName: "ZoomOut"; visible: puzzles.zoomed; icon: "back"; onClicked: puzzles.ToggleZoom() }
        CornerButton { objectName: "CloseCards"; place: 1; visible: cards.open; icon: "back"; color: Theme.teal; onClicked: cards.CloseStatPanel() }
        CornerButton { objectName: "ShowCards"; place: 1; visible: !cards.open && !puzzles.zoomed; icon: "star"; color: Theme.plum; onClicked: cards.ShowStatPanel() }
        Button {
            id: enable

            objectName: "EnableCamera"
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
            height: 72
            icon: "camera"
            color: Theme.leaf
            onClicked: puzzles.ToggleTracker(true)
        }
        Button {
            objectName: "JigsawSolved"
            anchors.centerIn: parent
            width: 200
            height: 40
            visible: board.jigsaw.solved
            text: "Jigsaw solved!"
            color: Theme.sun
            onClicked: board.jigsaw.Quit()
        }

        Backdrop {
            id: preview

            objectName: "CardPreview"
            visible: false

            Sheet {
                anchors.centerIn: parent
                width: 768 + 2 * Theme.margin
                height: 512 + 2 * Theme.margin
                onCloseClicked: cards.ClosePreview()

                Picture { id: previewPicture; objectName: "CardPicture"; anchors.fill: parent }
                BeadSpinner { id: previewSpinner; anchors.centerIn: parent }
            }
        }
    }

    CameraView {
        id: cameraView

        onCardFound: code => puzzles.LoadAnimation(code)
        onCloseClicked: puzzles.ToggleTracker(false)
    }

    Backdrop {
        id: safety

        objectName: "SafetyWarning"

        Card {
            anchors.centerIn: parent
            width: 640
            height: 380

            Icon { x: 280; y: 30; size: 80; name: "warning"; color: Theme.persimmon }
            Label { id: safetyText; x: 40; y: 116; width: 560; height: 150; size: 26 }
            Button {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
                key: "ar_understood"
                color: Theme.leaf
                onClicked: safety.visible = false
            }
        }
    }
}
