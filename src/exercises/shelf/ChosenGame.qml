import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Exercises

// The spot where the chosen game's toy stands.
Node {
    component Toy: GltfModel {
        objectName: "Indicator"
        source: "GameProps"
        visible: false

        Collider { center: Qt.vector3d(0, 0.35, 0); size: Qt.vector3d(1.2, 1.5, 0.8) }
        GameTypeIndicatorItem {}
        // Says that the toy leads back to the shelf.
        WorldPanel {
            position: "0.42, 0.05, 0.3"
            width: 44
            height: 44
            metres: 0.38
            visible: indicator.pressable

            Rectangle { anchors.fill: parent; radius: 22; color: Theme.teal; border { color: Theme.paper; width: 3 } }
            Icon { anchors.centerIn: parent; name: "back"; size: 24; color: Theme.paper }
        }
    }

    GameTypeIndicator {
        id: indicator

        indicators: [plusMinus, plus, minus, map, multiply, guessNumber, olympic,
                     plusMinus, plus, minus, multiply, homework, homework]
    }

    Toy { id: plusMinus; part: "PlusMinus" }
    Toy { id: plus; part: "Plus" }
    Toy { id: minus; part: "Minus" }
    Toy { id: map; part: "Map" }
    Toy { id: multiply; part: "Multiply" }
    Toy { id: guessNumber; part: "GuessNumber" }
    Toy { id: olympic; part: "Olympic" }
    Toy { id: homework; part: "Homework" }
}
