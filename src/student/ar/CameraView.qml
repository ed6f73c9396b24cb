import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Ui

// The camera's picture, the figure on the card that it sees, and the photo.
Item {
    id: view

    readonly property alias arManager: arManager
    readonly property alias hintPanel: noCamera
    readonly property alias hint: hint

    signal cardFound(int code)
    signal closeClicked()

    component Shutter: RoundButton {
        objectName: "Shutter"
        width: 104
        icon: "camera"
    }

    objectName: "CameraView"
    anchors.fill: parent
    visible: false

    ImageTracker { id: imageTracker }
    TrackerLoader { tracker: imageTracker }
    TrackedView { id: tracked; tracker: imageTracker; screen: frame; anchor: card; onFound: code => view.cardFound(code) }
    ARManager {
        id: arManager

        animations: stand
        loading: spinner
        lockObject: padlock
        figure: GltfModel { Animator {} }
    }
    ScreenshotHelper {
        id: photos

        photoViewer: viewer
        photo: shot
        landscapeButton: sideShutter
        portraitButton: bottomShutter
        hideObjects: [controls]
        showObjects: [stamp]
    }

    Backdrop { color: Theme.night }
    Picture {
        id: frame

        anchors.centerIn: parent
        width: Math.max(view.width, view.height * tracked.frameAspect)
        height: width / tracked.frameAspect

        WorldView {
            anchors.fill: parent
            background: "transparent"
            camera: WorldCamera { viewAngle: tracked.viewAngle }

            Node {
                id: card

                objectName: "TrackedCard"

                // Figures lean back a little, so that a card held straight at the camera shows more than their heads.
                Node {
                    y: -0.08
                    eulerRotation.x: 60

                    Node { id: stand; eulerRotation.y: 180; scale: "0.8, 0.8, 0.8" }
                }
                GltfModel { id: padlock; objectName: "Padlock"; source: "CardCorner"; part: "Padlock"; y: -0.05; z: 0.08; visible: false }
            }
        }
    }
    Logo { id: stamp; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin } width: 240; file: "2D/English/logo.png"; visible: false }

    Item {
        id: controls

        anchors.fill: parent

        BeadSpinner { id: spinner; objectName: "FigureLoading"; anchors.centerIn: parent; visible: false }
        Patch {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 20 }
            width: 700
            height: 60
            radius: 30
            visible: tracked.hasCamera && !tracked.tracking
            color: Theme.faded(Theme.night, 0.75)

            Label { anchors { fill: parent; margins: 8 } key: "ar_show_card"; color: Theme.white }
        }
        Item {
            anchors.fill: parent
            visible: tracked.hasCamera

            Shutter { id: sideShutter; onClicked: photos.OnPhoto(); anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin } }
            Shutter { id: bottomShutter; onClicked: photos.OnPhoto(); anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.margin } }
        }
        Card {
            id: noCamera

            anchors.centerIn: parent
            width: 700
            height: 400
            visible: !tracked.hasCamera

            Icon { x: 305; y: 34; size: 90; name: "camera"; color: Theme.wood }
            Label { x: 40; y: 130; width: 620; height: 110; size: 28; key: "ar_no_camera" }
            Label { id: hint; x: 40; y: 250; width: 620; height: 110; size: 22; color: Theme.inkSoft }
        }
        RoundButton {
            objectName: "CloseCamera"
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            icon: "back"
            color: Theme.berry
            onClicked: view.closeClicked()
        }
    }

    Backdrop {
        id: viewer

        objectName: "PhotoViewer"
        visible: false

        Sheet {
            anchors.centerIn: parent
            width: shot.width + 2 * Theme.margin
            height: shot.height + 2 * Theme.margin + 84
            onCloseClicked: photos.OnHidePhoto()

            Picture { id: shot; objectName: "Photo"; width: Math.min(1040, 460 * photos.aspectRatio); height: width / photos.aspectRatio }
            Button {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                key: "ar_share"
                icon: "upload"
                color: Theme.leaf
                onClicked: photos.Share()
            }
        }
    }
}
