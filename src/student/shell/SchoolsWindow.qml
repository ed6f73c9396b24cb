import QtQuick
import Vandelix.Engine
import Vandelix.Student

ModalWindow {
    objectName: "SchoolsWindow"
    titleKey: "SchoolsTitle"
    accent: Theme.teal
    cardWidth: 860
    cardHeight: 470

    component Site: Button { width: 257; height: 80; icon: "flag"; color: Theme.sun }

    UIAdPanel { id: sites }

    Flow {
        anchors { fill: parent; topMargin: 8 }
        spacing: Theme.gap

        Site { key: "SiteUA"; onClicked: sites.OnUA() }
        Site { key: "SiteBY"; onClicked: sites.OnBY() }
        Site { key: "SitePL"; onClicked: sites.OnPL() }
        Site { key: "SiteMD"; onClicked: sites.OnMD() }
        Site { key: "SiteIT"; onClicked: sites.OnIT() }
        Site { key: "SiteES"; onClicked: sites.OnES() }
        Site { key: "SiteCA"; width: parent.width; icon: "globe"; color: Theme.teal; onClicked: sites.OnCA() }
    }
    Button {
        anchors.bottom: parent.bottom
        width: 257
        key: "ExitButtonText"
        icon: "exit"
        color: Theme.paperShade
        onClicked: sites.OnQuitButton()
    }
    Button {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 257
        key: "StartButtonText"
        icon: "play"
        onClicked: sites.Back()
    }
}
