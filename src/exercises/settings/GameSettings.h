#pragma once

#include "abacus/model/AbacusRoles.h"
#include "engine/core/Component.h"
#include "engine/widgets/Icon.h"
#include "net/records/Capacity.h"
#include "net/records/Homework.h"
#include "net/records/OldApiRecords.h"

class Button;
class Label;
class UISpeedProgressController;

/// The values of `GameSettings::CalculateId`.
namespace Calculate {
inline constexpr int OnAbacus = 0;
inline constexpr int Mental = 1;
inline constexpr int Other = 2;
} // namespace Calculate

/// The settings of the coming game, and the board that shows them. Nothing is stored.
class GameSettings : public Component, public ICalculateMode
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/widgets/Label.h")
    Q_MOC_INCLUDE("exercises/settings/UISpeedProgressController.h")
    SCENE_REF(Label, titleText)
    SCENE_REF(Label, topicNameText)
    SCENE_REF(Label, capacityText)
    SCENE_REF(Label, speedValueText)
    SCENE_REF(Label, actionsValueText)
    SCENE_REF(Label, showTimeText)
    SCENE_REF(Label, gameTimeText)
    SCENE_REF(Label, multGameCountText)
    SCENE_REF(Label, gameCountText)
    SCENE_REF(UISpeedProgressController, uiSpeedCtrl)
    SCENE_LIST(Icon, calculateSprite)
    /// Icons, by calculate mode.
    SCENE_VALUE(QStringList, calculateTypes, {})
    SCENE_OBJECT(speedRow)
    SCENE_OBJECT(actionsRow)
    /// Holds the factor buttons, whose captions are the factors.
    SCENE_OBJECT(multnumbersPanel)
    SCENE_OBJECT(guessNumbersPanel)
    SCENE_OBJECT(showTimePanel)
    SCENE_OBJECT(olympicPanel)
    SCENE_OBJECT(themeSettingsTrigger)
    /// Holds the buttons that go when the settings may not be edited.
    SCENE_OBJECT(editButtons)

public:
    /// Shows the board with the rows of the current game type.
    void Init(bool editable);
    /// Takes a homework's settings over; without one, only clears what a homework has set.
    void PresetGame(const std::optional<ManualHomeworkResponse>& preset);
    void PresetNewGame(const Homework& newHomework) { homework = newHomework; }
    void ResetPlusMinus();
    void ResetMultiplication();
    void ResetGuessNumber();
    void UpdateLanguage();

    // The board's buttons. A change of speed or length detaches the settings from their homework.
    Q_INVOKABLE void StepSpeed(bool increase);
    Q_INVOKABLE void OnSpeedChange(int id);
    Q_INVOKABLE void StepActions(bool increase);
    Q_INVOKABLE void OnCapacityPress(int increment);
    Q_INVOKABLE void MultiplierChange(int multiplierId);
    Q_INVOKABLE void UpdateMultGameCount(int change);
    Q_INVOKABLE void UpdateShowTime(float change) { SetShowTime(showTime + change); }
    Q_INVOKABLE void UpdateGameTime(int steps);
    void ForgetHomeworkId() const;

    /// Seconds for each number.
    float SpeedValue() const { return _speedValue; }
    int SpeedId() const { return speedId; }
    void UpdateSpeed(int id);
    int ActionsId() const { return actionsId; }
    /// How many numbers an exercise has.
    int Actions() const;
    void UpdateActions(int id);
    Capacity GetCapacity() const { return capacity; }
    void SetCapacity(Capacity value);
    int CalculateId() const { return calculateId; }
    void SetCalculateId(int value) override;
    float ShowTime() const { return showTime; }
    void SetShowTime(float time);
    /// Seconds.
    float GameTime() const { return gameTimes[gameTimeId]; }
    int GamesToPlay() const { return gamesToPlay; }
    void UpdateGamesToPlay(int gamesNumber);
    bool RandomNumbers() const { return randomNumbers; }
    void SetRandom(bool isOn);
    bool OneString() const { return oneString; }
    void SetOneString(bool isOn);
    bool ShowGlyphs() const { return showGlyphs; }
    void SetShowGlyphs(bool isOn);
    /// Two different marks, which stand for plus and minus.
    static std::array<QChar, 2> GenerateGlyphs();

    // GameSettingsTopics.cpp: topics and factors.
    void UpdateThemes(const std::vector<int>& preset);
    /// From topic flags. With none set, the topics stay as they are.
    void UpdateThemeIds(::GameType gameType, const std::vector<int>& flags);
    void UpdateTopicName(const std::vector<int>& flags, ::GameType gameType);
    void ShowChosenTopics();
    void ResetThemes();
    const std::vector<int>& Multipliers() const { return multipliers; }
    /// From a homework's flags, which go by rising factor.
    void SetMultipliers(const std::vector<int>& ids);
    void UpdateMultipliers();
    /// Locks the factors that the user has not reached yet.
    void UpdateMultiplyNumbers();

    ::GameType GameType = ::GameType::PlusMinus;
    /// The main topic, then the added ones; for guess-the-number, the allowed digits.
    std::vector<int> ThemeIds;
    /// A wrong answer plays the same exercise again.
    bool IsRepeat = true;
    QString HWDateStr;
    /// The homework's time for an answer; 0 without one.
    float AnswerTime = 0;
    /// "symmetry", "rounding" or empty.
    QString OptypeStr;
    /// "fifty", "hundred" or empty.
    QString OpnumStr;

protected:
    /// The defaults are set here, since a game from the map begins before the scene's first frame.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::array gameTimes{20.0f, 40.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f};

    void ShowSpeed() const;
    void UpdateCapacityText() const;
    std::vector<Button*> MultiplierButtons() const;

    float _speedValue = 0;
    int speedId = 0;
    int actionsId = 0;
    Capacity capacity = Capacity::One;
    int calculateId = Calculate::Other;
    float showTime = 0;
    int gameTimeId = 0;
    int gamesToPlay = 1;
    bool randomNumbers = false;
    bool oneString = false;
    bool showGlyphs = false;
    /// The flags whose name is shown.
    std::vector<int> topic;
    /// Positions of the chosen factor buttons, and their factors.
    std::vector<int> multiplierIds;
    std::vector<int> multipliers;
    std::optional<Homework> homework;
};
