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

        Collider { center: Qt.vector3d(0, 0.4, 0); size: Qt.vector3d(1, 1.2, 0.8) }
        GameTypeIndicatorItem {}
    }

    GameTypeIndicator {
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
