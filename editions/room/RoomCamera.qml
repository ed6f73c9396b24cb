import QtQuick
import Vandelix.Engine
import Vandelix.App

// The study's camera. Narrower screens see as far to the sides as 16:9 does, and more above and below.
WorldCamera {
    readonly property alias sceneCamera: sceneCamera

    viewAngle: 32
    framedAspect: 16 / 9
    position: overall.wide.position
    eulerRotation: overall.wide.eulerRotation

    // The grandpa, the board, and the corner with the school sign and the bank.
    readonly property Framing overall: Framing {
        wide: Viewpoint { position: "0, 2.3, 7"; target: "0, 1.66, 0" }
        square: Viewpoint { position: "0, 2.5, 7"; target: "0, 1.8, 0" }
    }
    // The right fifth of the picture is left to the number pad.
    readonly property Framing playing: Framing {
        wide: Viewpoint { position: "0.3, 2.1, 6.7"; target: "0.3, 1.72, 0" }
        square: Viewpoint { position: "0.3, 2.3, 6.7"; target: "0.3, 1.85, 0" }
    }
    readonly property Framing board: Framing {
        wide: Viewpoint { position: "0.6, 2, 4.6"; target: "0.6, 2, 0" }
        square: Viewpoint { position: "0.6, 2, 3.8"; target: "0.6, 2, 0" }
    }
    readonly property Framing shelf: Framing {
        wide: Viewpoint { position: "-0.6, 2.1, 3.4"; target: "5.9, 1.85, 3.4" }
        square: Viewpoint { position: "-0.6, 2.3, 3.4"; target: "5.9, 2, 3.4" }
    }

    SceneCamera { id: sceneCamera; cameraPlaces: [overall, overall, board, playing, shelf, playing, playing, overall, playing] }
}
