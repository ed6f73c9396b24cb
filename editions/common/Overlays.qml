import QtQuick
import Vandelix.Ui

// What covers everything else, in every edition. Later lines lie on top.
Item {
    LoadingPanel {}
    OfflinePanel {}
    ConfirmPanel {}
    Popups {}
}
