import QtQuick
import Vandelix.Engine
import Vandelix.Net
import Vandelix.Ui
import Vandelix.Teacher

Section {
    id: view

    readonly property real half: (width - 24) / 2

    component Tab: ToggleBase {
        id: tab

        property alias key: name.key

        signal chosen(string game)

        width: (parent.width - 30) / 4
        height: 60
        exclusive: true
        onToggled: on => { if (on) chosen(objectName) }

        Patch { anchors.fill: parent; color: tab.checked ? Theme.teal : Theme.paperShade }
        Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: tab.icon; color: name.color }
        Label { id: name; anchors { fill: parent; margins: 4; leftMargin: 56; rightMargin: 16 } color: tab.checked ? Theme.white : Theme.ink }
    }
    component Setting: Captioned { width: (parent.width - 12) / 2 }
    component Choice: Dropdown { anchors.fill: parent; size: 22; DropdownEx {} }

    objectName: "GameSettingsPanel"

    GameSettingsPanel {
        id: panel

        settings: [countSetting, digitsSetting, speedSetting, hintSetting, placeSetting, optionSetting, limitSetting, oneLine, enhance]
        numValidator: countLimits
        goToStudentsBtn: pupils
        startBtn: start
        countInputField: count
        speedDropdown: speed
        hintDropdown: hint
        capacityDropdown: digits
        opnumDropdown: limit
        abacusDropdown: place
        optypeDropdown: option
        inStringToggle: oneLine
        enhanceToggle: enhance
    }
    GamePanelType { gameType: GameType.Dad; panels: [simple, brothers, friends, both] }
    GamePanelType { gameType: GameType.Flash; panels: [friends, both] }
    GamePanelType { gameType: GameType.FlashMinus; panels: [friends, both] }
    GamePanelType { gameType: GameType.Mult; panels: [factors]; settings: [countSetting, digitsSetting, speedSetting, hintSetting] }
    Row {
        width: parent.width
        spacing: 10

        Tab { objectName: "Dad"; checked: true; icon: "plus-minus"; key: "MiniGameName0"; onChosen: game => panel.ToggleGameMode(game) }
        Tab { objectName: "Flash"; icon: "plus"; key: "MiniGameName1"; onChosen: game => panel.ToggleGameMode(game) }
        Tab { objectName: "FlashMinus"; icon: "minus"; key: "MiniGameName2"; onChosen: game => panel.ToggleGameMode(game) }
        Tab { objectName: "Mult"; icon: "times"; key: "MiniGameName4"; onChosen: game => panel.ToggleGameMode(game) }
    }
    Column {
        y: 80
        width: Math.max(616, view.half)
        spacing: 10

        TopicFamily { id: simple; objectName: "S"; key: "topicLevel1"; levels: [2, 3, 4, 5, 6, 7, 8, 9]; accent: Theme.leaf }
        TopicFamily { id: brothers; objectName: "B"; key: "topicLevel2"; levels: [4, 3, 2, 1]; accent: Theme.teal }
        TopicFamily { id: friends; objectName: "F"; key: "topicLevel3"; levels: [9, 8, 7, 6, 5, 4, 3, 2, 1]; accent: Theme.persimmon }
        TopicFamily { id: both; objectName: "FB"; key: "topicLevel4"; levels: [6, 7, 8, 9]; accent: Theme.plum }
        TopicFamily { id: factors; objectName: "M"; key: "TeacherFactor"; levels: [2, 3, 4, 5, 6, 7, 8, 9, 11, 12]; accent: Theme.berry }
    }
    Flow {
        anchors.right: parent.right
        y: 74
        width: view.half - 12
        spacing: 12

        Setting {
            id: countSetting; key: "TeacherActions"
            Field {
                id: count; objectName: "Count"; anchors.fill: parent; contentType: FieldBase.Integer; characterLimit: 3
                IntValidator { id: countLimits; minValue: 2; maxValue: 100 }
            }
        }
        Setting { id: digitsSetting; key: "TeacherDigits"; Choice { id: digits; objectName: "Digits"; options: ["1", "2", "3", "4"] } }
        Setting { id: speedSetting; key: "TeacherSpeed"; Choice { id: speed; objectName: "Speed" } }
        Setting { id: hintSetting; key: "TeacherHintTime"; Choice { id: hint; objectName: "Hint"; options: ["0", "0.5", "1", "2", "3"] } }
        Setting { id: placeSetting; key: "TeacherCounting"; Choice { id: place; objectName: "Place" } }
        Setting { id: optionSetting; key: "TeacherOptions"; Choice { id: option; objectName: "Option" } }
        Setting { id: limitSetting; key: "TeacherCrossing"; Choice { id: limit; objectName: "Crossing"; options: ["0", "50", "100"] } }
        Column {
            width: (parent.width - 12) / 2

            Toggle { id: oneLine; objectName: "OneLine"; width: parent.width; height: 56; size: 19; key: "TeacherOneLine" }
            Toggle { id: enhance; objectName: "Enhance"; width: parent.width; height: 56; size: 19; key: "TeacherEnhance" }
        }
    }
    QuietButton { id: pupils; objectName: "ToPupils"; anchors.bottom: parent.bottom; icon: "users"; key: "TeacherPupils" }
    Button {
        id: start

        objectName: "StartExample"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 320
        icon: "play"
        key: "StartButtonText"
        color: Theme.leaf
    }
}
