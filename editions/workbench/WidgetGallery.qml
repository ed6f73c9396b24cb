import QtQuick
import Vandelix.Engine
import Vandelix.Ui

// Every widget in its skin, on pages.
Item {
    PagesController {
        id: pages

        startPage: first
        previousButton: previous
        nextButton: next
        Component.onCompleted: Qt.callLater(ShowStartPage)
    }

    Backdrop { color: Theme.teal }
    Sheet {
        anchors { fill: parent; margins: 56 }
        titleText: "Widgets"
        closable: false

        Flow {
            objectName: "Controls"
            anchors.fill: parent
            visible: false
            spacing: 24

            UIPage { id: first; nextPage: second }

            Button { objectName: "OpenDialog"; text: "Play"; icon: "play"; color: Theme.leaf; onClicked: dialog.Open() }
            Button { text: "Sign in" }
            Button { text: "Later"; color: Theme.paperShade }
            Button { text: "Chosen"; selected: true }
            Button { text: "Locked"; icon: "lock"; enabled: false }
            RoundButton { icon: "gear"; color: Theme.sky }
            RoundButton { icon: "trophy"; color: Theme.plum }
            Field { objectName: "Number"; icon: "abacus"; placeholderText: "A number"; contentType: FieldBase.Integer; characterLimit: 5 }
            Field { icon: "key"; text: "abacus"; contentType: FieldBase.Password }
            Dropdown { objectName: "Speed"; options: ["Tortoise", "Hare", "Cheetah"] }
            Toggle { objectName: "Hints"; text: "Hints"; checked: true }
            CheckBox { text: "Repeat" }
            Slider { id: slider; objectName: "Volume"; value: 0.4 }
            FillRing { width: 64; height: 64; fillAmount: slider.value }
            FillBar { width: 200; fillAmount: slider.value }
            TextBox { objectName: "Letter"; width: 480; height: 140; placeholderText: "Write to us" }
            Label { width: 480; richText: "<size=48>12</size> <color=#4FAE62>+ 7</color> <color=#E0495A>− 5</color>\nРахуй, licz, počítej: 2 < 3" }
        }

        ScrollArea {
            objectName: "Colours"
            anchors { fill: parent; bottomMargin: 84 }
            visible: false

            UIPage { id: second; previousPage: first }

            Repeater {
                model: ["persimmon", "leaf", "sky", "teal", "sun", "berry", "plum", "night", "wood", "woodDark"]

                Patch {
                    id: swatch

                    required property string modelData

                    width: parent.width
                    height: Theme.touch
                    color: Theme[modelData]

                    Label { anchors.fill: parent; text: swatch.modelData; color: Theme.on(swatch.color) }
                }
            }
        }

        RoundButton { id: previous; objectName: "Previous"; anchors.bottom: parent.bottom; icon: "back"; onClicked: pages.PreviousPage() }
        RoundButton { id: next; objectName: "Next"; anchors { bottom: parent.bottom; right: parent.right } icon: "forward"; onClicked: pages.NextPage() }
    }

    ModalWindow {
        id: dialog

        objectName: "Dialog"
        titleText: "Ready?"
        cardHeight: 280

        Label { anchors.fill: parent; text: "Five numbers will flash. Add them up on your abacus!"; size: Theme.textHeading }
    }
}
