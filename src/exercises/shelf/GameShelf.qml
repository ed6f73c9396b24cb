import QtQuick
import QtQuick3D
import Vandelix.Net
import Vandelix.Exercises

// The row of game props, one unit apart, centred on this node and facing +Z.
Node {
    property alias homeworkController: selection.homeworkController
    property alias guessNumberGame: guessNumber.gameManager
    property alias olympicGame: olympic.gameManager

    GameSelection {
        id: selection

        zOffset: 0
        standardGames: [plusMinus.item, plus.item, minus.item, multiply.item, guessNumber.item, olympic.item, map.item]
    }

    ShelfProp { id: plusMinus; part: "PlusMinus"; type: GameType.PlusMinus; x: -3 }
    ShelfProp { id: plus; part: "Plus"; type: GameType.Plus; x: -2 }
    ShelfProp { id: minus; part: "Minus"; type: GameType.Minus; x: -1 }
    ShelfProp { id: multiply; part: "Multiply"; type: GameType.Multiply }
    ShelfProp { id: guessNumber; part: "GuessNumber"; type: GameType.GuessNumber; x: 1; gameManager: guessNumberGame }
    ShelfProp { id: olympic; part: "Olympic"; type: GameType.Olympic; x: 2; gameManager: olympiad }
    ShelfProp { id: map; part: "Map"; type: GameType.Map; x: 3 }

    // These two games live in the room; the others are run by their panels.
    Node { id: guessNumberGame; GuessNumber {} }
    Node { id: olympiad; OlympicManager {} }
}
