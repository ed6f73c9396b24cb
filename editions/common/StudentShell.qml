import QtQuick
import Vandelix.Engine

// The pupil's panels, which lie over whichever scene is loaded.
Item {
}
