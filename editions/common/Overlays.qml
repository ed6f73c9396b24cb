import QtQuick
import Vandelix.Device
import Vandelix.Ui

// What covers everything else, in every edition. Later lines lie on top.
Item {
    LoadingPanel {}
    Devices {}
    OfflinePanel {}
    ConfirmPanel {}
    Popups {}
}
