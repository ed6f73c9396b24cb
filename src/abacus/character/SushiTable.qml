import Vandelix.Engine
import Vandelix.Abacus

// The grandpa's low table. It belongs 0.77 m in front of him.
GltfModel {
    source: "Furniture"
    part: "Table"

    TableManager {
        sticks: chopsticks
        bowl: sauceBowl
        objectsToHide: [tray]
        rolls: [roll0, roll1, roll2, roll3, roll4, roll5, roll6, roll7, roll8, roll9]
    }

    ModelPart { id: chopsticks; name: "Sticks" }
    ModelPart { id: sauceBowl; name: "Bowl" }
    ModelPart { id: tray; name: "Tray" }
    ModelPart { id: roll0; name: "Roll0" }
    ModelPart { id: roll1; name: "Roll1" }
    ModelPart { id: roll2; name: "Roll2" }
    ModelPart { id: roll3; name: "Roll3" }
    ModelPart { id: roll4; name: "Roll4" }
    ModelPart { id: roll5; name: "Roll5" }
    ModelPart { id: roll6; name: "Roll6" }
    ModelPart { id: roll7; name: "Roll7" }
    ModelPart { id: roll8; name: "Roll8" }
    ModelPart { id: roll9; name: "Roll9" }
}
