import QtQuick
import Vandelix.Engine

Sheet {
    width: parent.cardWidth
    height: parent.height
    closable: false
}
