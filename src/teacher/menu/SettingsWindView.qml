import QtQuick
import Vandelix.Engine
import Vandelix.Student
import Vandelix.Teacher

Item {
    id: view

    anchors.fill: parent

    SettingsWind { closeBtn: frame.closeButton; uIPublicPanel: settings.panel }
    ModalWindowBase {
        objectName: "SettingsWind"
        anchors.fill: parent

        Backdrop {}
        Sheet { id: frame; anchors.centerIn: parent; width: settings.width; height: settings.height; titleKey: "TeacherSettings"; accent: Theme.teal }
    }
    // Beside the control, not in it: the settings close themselves when they start, so they start with the edition.
    PublicSettings { id: settings; anchors.centerIn: parent; framed: false; panel.ignoreObjects: [view] }
}
