import QtQuick
import Vandelix.Engine
import Vandelix.Foundation

// The menu's page for loudness and language.
Sheet {
    readonly property alias voiceSlider: voice.slider
    readonly property alias soundSlider: sounds.slider

    component Volume: Item {
        property alias icon: glyph.name
        property alias key: caption.key
        readonly property alias slider: slider

        width: parent.width
        height: Theme.touch

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.woodDark }
        Label { id: caption; x: 52; width: 190; height: parent.height; horizontalAlignment: Text.AlignLeft }
        Slider { id: slider; anchors { fill: parent; leftMargin: 250 } value: 1; color: Theme.sky }
    }
    component LanguageButton: Button {
        property alias language: container.language

        width: (parent.width - 2 * parent.spacing) / 3
        color: Theme.paperShade

        LanguageIdContainer { id: container }
    }

    objectName: "LessonSettings"
    anchors.centerIn: parent
    width: 760
    height: rows.height + 92
    visible: false
    titleKey: "LessonSettingsText"
    accent: Theme.sky

    Column {
        id: rows

        y: 6
        width: parent.width
        spacing: Theme.gap

        Volume { id: voice; objectName: "Voice"; icon: "chat"; key: "LessonVoiceText" }
        Volume { id: sounds; objectName: "Sounds"; icon: "sound"; key: "LessonSoundsText" }
        Grid {
            width: parent.width
            topPadding: 8
            columns: 3
            spacing: 12

            LanguageButton { text: "English"; language: 10 }
            LanguageButton { text: "Русский"; language: 30 }
            LanguageButton { text: "Українська"; language: 38 }
            LanguageButton { text: "Polski"; language: 27 }
            LanguageButton { text: "Română"; language: 29 }
            LanguageButton { text: "Italiano"; language: 21 }
            LanguageButton { text: "Eesti"; language: 11 }
            LanguageButton { text: "Deutsch"; language: 15 }
            LanguageButton { text: "Čeština"; language: 7 }
        }
    }
}
