import QtQuick
import Vandelix.Device
import Vandelix.Student
import Vandelix.Ui

// What covers everything else, in every edition. Later lines lie on top.
Item {
    LoadingPanel {}
    Devices {}
    OfflinePanel { Diagnostics {} }
    ConfirmPanel {}
    Popups {}
}
