import QtQuick
import Vandelix.Engine
import Vandelix.Foundation
import Vandelix.Student

// The application's settings, 860 by 500. `panel.ToggleSettings` shows them. Within a window of its own, switch
// `framed` off and name that window in `panel.ignoreObjects`.
Item {
    id: root

    readonly property alias panel: panel
    readonly property alias shown: card.visible
    property bool framed: true

    component Heading: Label {
        width: 380
        height: 34
        size: 20
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignLeft
    }
    component Language: Button {
        property alias language: container.language

        objectName: "Language" + language
        width: 126
        size: 17
        padding: 4
        color: Theme.paperShade
        selectedColor: Theme.teal
        onClicked: panel.OnLanguageChange(container)

        LanguageIdContainer { id: container }
    }

    implicitWidth: 860
    implicitHeight: 500

    UIPublicPanel {
        id: panel

        settingsPanel: card
        soundSlider: volume
        toneToggle: tones
        textToggle: speech
        animationToggle: animations
        hintToggle: hints
        vsyncToggle: vsync
        frameRateText: frameRate
        languagePanel: languages
    }

    Item {
        id: card

        objectName: "SettingsPanel"
        anchors.fill: parent
        visible: false

        Sheet { anchors.fill: parent; visible: root.framed; titleKey: "settings_title"; accent: Theme.teal; onCloseClicked: panel.ToggleSettings(false) }

        Column {
            x: 34
            y: 52
            spacing: 6

            Heading { key: "sound_title" }
            Row {
                spacing: 12

                Icon { y: 12; name: volume.value > 0 ? "sound" : "mute"; size: 36; color: Theme.woodDark }
                Slider { id: volume; objectName: "Volume"; width: 310; onMoved: value => panel.OnSoundSliderChange(value) }
            }
            Row {
                CheckBox { id: speech; objectName: "Text"; width: 190; key: "speech_text"; size: 21; exclusive: true }
                CheckBox { id: tones; objectName: "Tone"; width: 180; key: "tones_text"; size: 21; exclusive: true; onToggled: panel.OnAudioTypeChange() }
            }
            Rectangle { width: 360; height: 3; radius: 2; color: Theme.paperShade }
            Item { width: 1; height: 30 }
            Toggle { id: hints; objectName: "Hints"; width: 370; key: "hints_text"; size: 21; onToggled: on => panel.OnHintToggle(on) }
            Toggle { id: animations; objectName: "Animations"; width: 370; key: "animations_text"; size: 21; onToggled: panel.OnShowAnimation() }
            Toggle { id: vsync; objectName: "VSync"; width: 370; key: "vsync_text"; size: 21; onToggled: panel.OnVSync() }
        }

        Column {
            x: 436
            y: 52
            spacing: 12

            Heading { key: "language_title" }
            Grid {
                id: languages

                columns: 3
                spacing: 6

                Language { language: 10; text: "English" }
                Language { language: 30; text: "Русский" }
                Language { language: 38; text: "Українська" }
                Language { language: 27; text: "Polski" }
                Language { language: 29; text: "Română" }
                Language { language: 21; text: "Italiano" }
                Language { language: 11; text: "Eesti" }
                Language { language: 15; text: "Deutsch" }
                Language { language: 7; text: "Čeština" }
            }
            Row {
                RoundButton { objectName: "SlowerFrames"; icon: "minus"; color: Theme.sky; onClicked: panel.OnFPS(-1) }
                Label { id: frameRate; objectName: "FrameRate"; width: 262; height: 64; size: 19 }
                RoundButton { objectName: "FasterFrames"; icon: "plus"; onClicked: panel.OnFPS(1) }
            }
            Button { objectName: "ResetContent"; width: 390; key: "reset_content_text"; icon: "download"; size: 19; color: Theme.paperShade; onClicked: panel.OnResetAssetCache() }
        }
    }
}
