#pragma once

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Field.h"
#include "net/exercise/GameSequence.h"
#include "net/records/OldApiRecords.h"
#include "teacher/game/GamePanelType.h"
#include "teacher/game/ThemeButtonGroup.h"
#include "teacher/screens/PagePanel.h"
#include "teacher/socket/SequenceCommands.h"
#include "ui/inputs/IntValidator.h"

namespace Quillon {

/// Where the teacher chooses the class's next example. Start turns the choices into a sequence, a task for the devices
/// and a command for the pupils at home, and hands them to the game panel.
class GameSettingsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    /// The general settings.
    SCENE_OBJECTS(settings)
    SCENE_REF(IntValidator, numValidator)
    SCENE_REF(Button, goToStudentsBtn)
    SCENE_REF(Button, startBtn)
    SCENE_REF(Field, countInputField)
    SCENE_REF(Dropdown, speedDropdown)
    SCENE_REF(Dropdown, hintDropdown)
    SCENE_REF(Dropdown, capacityDropdown)
    SCENE_REF(Dropdown, opnumDropdown)
    SCENE_REF(Dropdown, abacusDropdown)
    SCENE_REF(Dropdown, optypeDropdown)
    SCENE_REF(Toggle, inStringToggle)
    SCENE_REF(Toggle, enhanceToggle)

public:
    using TopicButton = Panels::GameSettingsPanel::TopicButton;
    using TopicButtons = Panels::GameSettingsPanel::TopicButtons;
    using ThemeButtonGroup = Panels::GameSettingsPanel::ThemeButtonGroup;

    // GameSettingsPanel.cpp

    /// `type` names a `GameType`; any other text throws std::invalid_argument.
    Q_INVOKABLE void ToggleGameMode(const QString& type);
    void UpdateSpeed(GameType type);
    void ResetSettings();
    /// Seconds.
    float SelectedSpeed() const { return speedDropdown->Text().toFloat(); }
    float SelectedHint() const { return hintDropdown->Text().toFloat(); }

    void OnStartButton();
    void RequestSequence();
    void OnSequenceLoaded(const SequenceResponse& reply);
    void OnMultiplicationLoaded(const GameSequence& sequence) { InitTask(std::nullopt, sequence); }
    void OnMultiplicationLoaded(const SequenceMultiplyResponse& reply);
    void InitTask(const std::optional<SequenceResponse>& reply, const std::optional<GameSequence>& multSequence);
    /// Sends the latest sequence from the server to the pupils at home.
    void StartWSSeq() const;

    // GameSettingsTopics.cpp

    /// In the enhance mode the buttons show a second selection: topics to practise beside the main one.
    void ChangeMode(bool value);
    void InitThemes(bool reset);
    void SetThemes(const TopicButtons& chosen);
    QString GetTopic() const;
    int GetTopicId() const;
    std::vector<int> GetTopicIds() const;
    std::vector<int> GetFactors() const;

    GameType currentGameType = GameType::Dad;

protected:
    void OnStart() override;

private:
    void UpdateDropdownTexts();
    void SetTopic(ThemeButtonGroup& clicked, TopicButton& button);
    std::vector<ThemeButtonGroup*> ShownGroups() const;

    std::vector<GamePanelType*> games;
    std::vector<ThemeButtonGroup*> _themeButtonsGroups;
    GameType _prevGameType = GameType::Dad;
    /// The places in the two lists of speeds: 3 s and 10 s at first.
    int defaultSpeed = 4;
    int multSpeed = 3;

    bool _enhanceMode = false;
    std::optional<TopicButtons> _generalTopics;
    std::optional<TopicButtons> _enhanceTopics;
    std::vector<int> _currentFactors;
    Api::GenSeqCustomCmd currentCmd;
};

} // namespace Quillon
