import QtQuick
import Vandelix.Engine

// The teacher's pages and panels, which lie over whichever scene is loaded.
Item {
}
