import QtQuick
import QtQuick3D
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Net

// What the shelf shows in place of its games while there is homework. It lies in the shelf's own space.
Node {
    component Toy: GltfModel {
        source: "GameProps"
        x: 3
    }

    visible: false

    HomeworkController {
        id: controller
        submitButton: card.submitButton
        manualHomeworkPanel: card.manualPanel
        autoHomeworkPanel: card.autoPanel
        calculateTypes: ["abacus", "brain", "star"]
    }

    GltfModel { source: "GameProps"; part: "Homework"; x: -3 }
    Toy { part: "PlusMinus"; visible: card.game === GameType.PlusMinus }
    Toy { part: "Plus"; visible: card.game === GameType.Plus }
    Toy { part: "Minus"; visible: card.game === GameType.Minus }
    Toy { part: "Multiply"; visible: card.game === GameType.Multiply }
    WorldPanel {
        y: 0.28
        z: 0.6
        width: card.width
        height: card.height
        metres: 4.4

        HomeworkCard { id: card; onSubmitted: controller.OnSubmit() }
    }
}
