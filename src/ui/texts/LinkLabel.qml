import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// A label whose links open in the browser.
Label {
    id: label

    OpenHyperlinks { pRichText: label; hyperlinkColor: Theme.persimmon }
    PointerArea { anchors.fill: parent }
}
