import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Ui

KitPage {
    id: view

    signal barAsked(bool shown)

    KitCard {
        titleText: "Buttons"

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                spacing: 10

                KitButton { objectName: "Less"; icon: "minus"; onClicked: amount.value -= 10 }
                KitButton { text: "Half"; color: Theme.sun; onClicked: amount.value = 50 }
                KitButton { objectName: "More"; icon: "plus"; onClicked: amount.value += 10 }
            }
            KitSwitch { objectName: "BarSwitch"; text: "Action bar"; startsOn: true; onToggled: on => view.barAsked(on) }
            KitSwitch { id: gradual; property bool value: true; text: "Gradual rings"; startsOn: true; onToggled: on => value = on }
            KitSwitch { text: "Disabled"; locked: true }
            LinkLabel {
                width: parent.width
                size: 20
                horizontalAlignment: Text.AlignLeft
                richText: 'A text with <link="https://example.com/">a link</link> that darkens under the pointer.'
            }
        }
    }

    KitCard {
        titleText: "Progress"
        accent: Theme.leaf

        Column {
            width: parent.width
            spacing: 20

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                ProgressRing { objectName: "Percent"; width: 128; height: 128; value: amount.value; gradual: gradual.value }
                ProgressRing {
                    objectName: "Coins"
                    width: 128
                    height: 128
                    value: amount.value * 125
                    maxValue: 12500
                    suffix: ""
                    shortened: true
                    gradual: gradual.value
                }
            }
            ProgressStrip { objectName: "Strip"; width: parent.width; value: amount.value; decimals: 1 }
            Slider { id: amount; width: parent.width; maxValue: 100; value: 60; color: Theme.leaf }
            PieChart {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                hole: 0.4
                Component.onCompleted: {
                    chart.AddPart(0.45, Theme.sky)
                    chart.AddPart(0.3, Theme.sun)
                    chart.AddPart(0.25, Theme.berry)
                }
            }
        }
    }

    KitCard {
        titleText: "Inputs"
        accent: Theme.plum

        InputValidator { id: form; inputCheckers: [phoneCheck, levelCheck] }
        Column {
            width: parent.width
            spacing: 20

            Field {
                id: phone

                objectName: "Phone"
                width: parent.width
                placeholderText: "(123) 456-78-90"

                InputNumberFormatter {}
                InputChecker { id: phoneCheck; richInputField: phone; warningImage: phoneMark }
                RequiredMark { id: phoneMark }
            }
            Field { objectName: "Count"; width: parent.width; placeholderText: "No leading zeros"; contentType: FieldBase.Integer; InputFilter {} }
            Field { objectName: "Range"; width: parent.width; placeholderText: "From 1 to 10"; IntValidator { minValue: 1; maxValue: 10 } }
            Dropdown {
                id: level

                objectName: "Level"
                width: parent.width
                options: ["Choose a level", "Simple", "Brothers", "Friends"]

                InputChecker { id: levelCheck; richDropdown: level; warningImage: levelMark }
                RequiredMark { id: levelMark }
            }
            Button { objectName: "Check"; width: parent.width; text: "Check"; icon: "check"; color: Theme.plum; onClicked: form.Validate() }
        }
    }
}
