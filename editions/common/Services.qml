import QtQuick
import Vandelix.Engine

// The managers that every edition has, and that outlive scene loads.
Item {
    UMTDispatcher {}
}
