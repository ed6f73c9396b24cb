import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Net
import Vandelix.Abacus

// The hands alone, with an operation of the developer's choice.
Item {
    WorldView {
        anchors.fill: parent
        background: Theme.paperShade
        camera: WorldCamera {
            CameraMover { id: mover; startCamera: far; targetCamera: near; abacusAnimator: hands.animator }
        }

        Node { id: far; position: Qt.vector3d(0, 0.9, 3.6) }
        Node { id: near; position: Qt.vector3d(0.1, 0.75, 1.9); eulerRotation.x: -15 }

        Abacus {
            id: abacus

            AbacusHands { id: hands; abacus: abacus.controller }
        }
    }

    TestHandsAnimation {
        id: bench
        leftNumber: Number(left.text)
        rightNumber: Number(right.text)
    }

    component Operation: RoundButton {
        required property int gameType

        color: Theme.teal
        onClicked: {
            bench.gameType = gameType;
            bench.Run();
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.gap

        Field { id: left; width: 150; text: "48"; contentType: FieldBase.Integer; characterLimit: 5 }
        Field { id: right; width: 150; text: "7"; contentType: FieldBase.Integer; characterLimit: 5 }
        Operation { objectName: "Plus"; icon: "plus"; gameType: GameType.Plus }
        Operation { objectName: "Minus"; icon: "minus"; gameType: GameType.Minus }
        Operation { objectName: "Multiply"; icon: "times"; gameType: GameType.Multiply }
        Button { objectName: "Add"; text: "Add on"; onClicked: bench.Add(Number(right.text)) }
        RoundButton { objectName: "Next"; icon: "skip"; onClicked: bench.Next() }
        RoundButton { objectName: "Stop"; icon: "stop"; onClicked: bench.Stop() }
        RoundButton { objectName: "Approach"; icon: "camera"; color: Theme.sky; onClicked: mover.Init(false) }
    }
}
