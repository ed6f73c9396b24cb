import QtQuick
import Vandelix.Engine
import Vandelix.Lessons

// The grandpa as he gives lessons. The origin is between his feet.
GltfModel {
    readonly property alias gestures: gestures
    readonly property alias voice: voice

    objectName: "Presenter"
    source: "Presenter"

    Animator { id: body; defaultClip: "Rest" }
    Animator { id: face; defaultClip: "Blink" }
    PresenterAnimator { id: controller; bodyLayer: body; faceLayer: face; voice: speech }
    ControlAnim { id: gestures; animator: controller }

    AudioSource { id: speech }
    ControlAudio {
        id: voice

        goodSounds: ["good1", "good2", "good3", "good4", "good5", "good6"]
        badSounds: ["bad1", "bad2", "bad3", "bad4"]
        repitSounds: ["repeat1", "repeat2", "repeat3"]
    }
}
