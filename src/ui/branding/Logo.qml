import QtQuick
import Vandelix.Engine

// Within the student shell, the panel switcher gives it the current language's picture.
Picture {
    objectName: "LogoImage"
    width: 420
    height: width / 3
}
