import QtQuick
import Vandelix.Engine

// What covers everything else: messages, the loading panel, the offline panel.
Item {
}
