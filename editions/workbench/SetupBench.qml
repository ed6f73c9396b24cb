import QtQuick
import Vandelix.Device
import Vandelix.Engine
import Vandelix.Setup

// The WiFi wizard as a stand-alone tool, which is what it is until an edition has been picked.
Item {
    SetupWizard { anchors.fill: parent; needShowSetup: true; ground: Theme.night }
    Devices {}
}
