import QtQuick
import QtQuick3D
import Vandelix.App
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Ui

// The board with the coming game's settings and its start button. The gear turns it over to the topic chooser.
GltfModel {
    readonly property alias settings: settings
    readonly property alias starter: starter

    objectName: "SettingsBoard"
    source: "Furniture"
    part: "SettingsBoard"

    ModelPart {
        id: gear

        name: "Gear"

        Collider {}
        ThemesGear { id: gearProp }
    }

    GameSettings {
        id: settings

        titleText: title
        topicNameText: topics
        capacityText: digits.value
        speedValueText: speed.value
        actionsValueText: actions.value
        showTimeText: showTime.value
        gameTimeText: gameTime.value
        multGameCountText: games.value
        gameCountText: olympiad.value
        uiSpeedCtrl: speedometer
        calculateSprite: [mode]
        calculateTypes: ["abacus", "brain", "star"]
        speedRow: speed
        actionsRow: actions
        multnumbersPanel: factors
        guessNumbersPanel: guessRule
        showTimePanel: times
        olympicPanel: olympiad
        themeSettingsTrigger: gear
        editButtons: tiles
    }
    UIThemesManager {
        id: themes

        gameSettings: settings
        themesGear: gearProp
        headText: chooser.heading
        themePlusAndMinusPanel: chooser.allTopics
        themePlusMinusPanel: chooser.oneWayTopics
        themeGuessNumberPanel: chooser.digits
        additionalOptionPanel: chooser.options
        randomBtn: chooser.random
        brainBtn: chooser.brain
        oneStringBtn: chooser.oneLine
        showGlyphsBtn: chooser.glyphs
        allThemesBtn: chooser.everything
        abacusSprite: "abacus"
        brainSprite: "brain"
        symmetryToggle: chooser.symmetry
        roundingToggle: chooser.rounding
        fiftyToggle: chooser.fifty
        hundredToggle: chooser.hundred
    }

    WorldPanel {
        z: 0.04
        width: 608
        height: 399
        metres: 3.2

        Icon { id: mode; x: 20; y: factors.visible ? 8 : 22; size: 36; color: Theme.sun }
        Label { id: title; x: 66; y: 8; width: 476; height: 38; size: 30; color: Theme.white }
        Label { id: topics; objectName: "Topics"; x: 66; y: 44; width: 476; height: 32; size: 19; color: Theme.sun }
        Label { id: guessRule; anchors.fill: topics; key: "guess_rule"; size: 19; color: Theme.sun }
        Item {
            x: 548
            width: 60
            height: 44
            z: 1
            visible: gear.visible

            Hint { key: "gear_hint"; below: true; showOnce: true; shift: -70 }
        }

        Item {
            id: factors

            // The settings know the buttons by this order; a child sees them ascending.
            readonly property var captions: [2, 11, 12, 5, 6, 7, 9, 8, 4, 3]

            objectName: "Factors"
            x: 10
            y: 56

            Repeater {
                model: factors.captions

                Button {
                    required property int index
                    required property int modelData

                    objectName: "Factor" + modelData
                    x: factors.captions.filter(other => other < modelData).length * (width + 3)
                    width: 56
                    height: 62
                    radius: 14
                    text: modelData
                    color: Theme.paper
                    ink: Theme.ink
                    opacity: enabled || selected ? 1 : 0.4
                    onClicked: settings.MultiplierChange(index)
                }
            }
        }

        Row {
            id: tiles

            readonly property int count: 1 + speed.visible + actions.visible + 2 * times.visible + games.visible + olympiad.visible
            readonly property real tileWidth: (588 - (count - 1) * spacing) / count

            x: 10
            y: factors.visible ? 126 : 80
            height: 306 - y
            spacing: 8

            SettingTile {
                id: digits

                objectName: "Digits"
                width: tiles.tileWidth
                height: tiles.height
                key: "NextGameCapacity"
                value.size: 30
                value.height: height - 116

                Button {
                    objectName: "More"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
                    height: 62
                    icon: "refresh"
                    color: Theme.plum
                    onClicked: settings.OnCapacityPress(1)
                }
            }
            StepperTile {
                id: speed

                objectName: "Speed"
                width: tiles.tileWidth
                height: tiles.height
                key: "speed_text"
                unitKey: "seconds_unit"
                lessIcon: "snail"
                moreIcon: "bolt"
                onStepped: step => settings.StepSpeed(step > 0)

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 130
                    width: 19 * 9
                    height: 16

                    UISpeedProgressController { id: speedometer }
                    // A tap or a drag along the leaves picks that step.
                    SliderBase {
                        objectName: "SpeedBar"
                        anchors { fill: parent; topMargin: -14; bottomMargin: -8 }
                        z: 1
                        maxValue: 18
                        wholeNumbers: true
                        onMoved: value => settings.OnSpeedChange(value)
                    }
                    Repeater {
                        model: 19

                        Rectangle {
                            id: bud

                            required property int index

                            x: index * 9
                            width: 7
                            height: 16
                            radius: 4
                            rotation: 20
                            color: Theme.paperShade

                            Patch { anchors.fill: parent; radius: 4; color: bud.index < 11 ? Theme.leaf : bud.index < 16 ? Theme.sun : Theme.berry }
                        }
                    }
                }
            }
            StepperTile {
                id: actions

                objectName: "Actions"
                width: tiles.tileWidth
                height: tiles.height
                key: "actions_text"
                onStepped: step => settings.StepActions(step > 0)
            }
            Row {
                id: times

                spacing: tiles.spacing

                StepperTile {
                    id: showTime

                    objectName: "ShowTime"
                    width: tiles.tileWidth
                    height: tiles.height
                    key: "show_time_text"
                    unitKey: "seconds_unit"
                    onStepped: step => settings.UpdateShowTime(step)
                }
                StepperTile {
                    id: gameTime

                    objectName: "GameTime"
                    width: tiles.tileWidth
                    height: tiles.height
                    key: "game_time_text"
                    unitKey: "minutes_unit"
                    onStepped: step => settings.UpdateGameTime(step)
                }
            }
            StepperTile {
                id: games

                objectName: "Games"
                width: tiles.tileWidth
                height: tiles.height
                visible: factors.visible
                key: "games_count_text"
                onStepped: step => settings.UpdateMultGameCount(step)
            }
            SettingTile { id: olympiad; objectName: "OlympiadGames"; width: tiles.tileWidth; height: tiles.height; key: "games_count_text" }
        }

        Item {
            x: 154
            y: 316
            width: 300
            height: 74

            ManualStarter { id: starter }
            Button {
                objectName: "StartButton"
                anchors.fill: parent
                radius: 34
                key: "play_text"
                icon: "play"
                size: Theme.textHeading
                color: Theme.leaf
                onClicked: starter.OnStartBtn()
            }
            RoundButton {
                objectName: "StartInternalButton"
                anchors { left: parent.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
                width: parent.height
                icon: "bulb"
                color: Theme.sun
                onClicked: starter.OnStartInternalBtn()
            }
        }
    }

    WorldPanel {
        z: -0.04
        eulerRotation.y: 180
        width: 912
        height: 598
        metres: 3.2

        TopicChooser { id: chooser; anchors.fill: parent; manager: themes }
    }
}
