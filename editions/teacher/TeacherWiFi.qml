import Vandelix.Engine
import Vandelix.Setup

// The WiFi wizard for a whole class. It moves into the device panel, and covers it.
SetupWizard {
    forClass: true
    ground: Theme.paperShade
}
