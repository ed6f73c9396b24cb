import QtQuick3D
import Vandelix.App

// One named place of the scene camera. Without `square`, nearly square screens use `wide` too.
CameraPlaces {
    id: framing

    property Node wide
    property Node square

    ratio2places: [
        RatioPlacePair { ratio: ScreenFormat.Default; place: framing.wide },
        RatioPlacePair { ratio: ScreenFormat.Square; place: framing.square }
    ]
}
