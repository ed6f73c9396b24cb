import QtQuick
import Vandelix.Engine
import Vandelix.Exercises

// The managers that every edition has, and that outlive scene loads.
Item {
    UMTDispatcher {}

    Item {
        AudioController {}
    }
}
