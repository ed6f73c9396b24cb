/*
 * Holds the choices for the coming game and keeps the labels, icons and chooser buttons in step
 * with them. Values come from the board's buttons, from a homework through PresetGame or from the
 * resets, and pass through setters that store a value and then show it. Speed and length are
 * positions in shared tables, kept within range by clamping. The button handlers for these two
 * also drop the homework id, while the setters beneath them do not, so a preset can use them
 * freely.
 */
#include "exercises/settings/GameSettings.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"
#include "exercises/counters/NewDataStat.h"
#include "exercises/rounds/RoundRoles.h"
#include "exercises/settings/UISpeedProgressController.h"
#include "exercises/settings/UIThemesManager.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/topics/KelintaUtility.h"

using KelintaUtility::actionsArray;
using KelintaUtility::speedArray;

namespace {

constexpr int LastSpeedId = int(speedArray.size()) - 1;
/// Beyond the table's last step, the speed goes on in hundredths.
constexpr float FineStep = 0.01f;
// Seconds for each number; StepSpeed goes no lower.
constexpr float FastestSpeed = 0.1f;
/// Twenty numbers.
constexpr int LastOneStringId = 11;
constexpr int MostGames = 9999;
// Seconds.
constexpr float LongestShowTime = 120;

bool IsGuest()
{
    return Session::I() && Session::I()->IsGuest();
}

// The highest allowed position in actionsArray, not a count of numbers. A guest's limits come
// first, whatever the one-line setting: in the plus-minus game only positions 0 and 1 are open.
int LastActionsId(GameType type, bool oneString)
{
    if (IsGuest() && type == GameType::PlusMinus)
        return 1;
    if (IsGuest() && (type == GameType::Plus || type == GameType::Minus))
        return 3;
    return oneString ? LastOneStringId : int(actionsArray.size()) - 1;
}

int MostDigits(GameType type)
{
    if (IsGuest() && (type == GameType::PlusMinus || type == GameType::Multiply))
        return 2;
    if (IsGuest() && (type == GameType::Plus || type == GameType::Minus))
        return 1;
    return Session::MaxCapacity;
}

// Looks for an exact match, and gives nothing for a value that is not in the table.
template <class Table, class Value>
std::optional<int> IndexIn(const Table& table, Value value)
{
    const auto found = std::ranges::find(table, value);
    return found == table.end() ? std::nullopt : std::optional(int(found - table.begin()));
}

void CountAtSpeed(float speed)
{
    if (auto* counters = NewDataStat::I())
        counters->SetSpeed(speed);
}

} // namespace

// The resets write some of the same fields, so the last one wins: afterwards ThemeIds holds the
// ten digits and the calculate mode is Other.
void GameSettings::OnCreate()
{
    ResetPlusMinus();
    ResetMultiplication();
    ResetGuessNumber();
}

void GameSettings::OnEnable()
{
    Session::OnLanguageChange.Subscribe(this, &GameSettings::UpdateLanguage);
    UpdateLanguage();
}

void GameSettings::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
}

void GameSettings::UpdateLanguage()
{
    UpdateCapacityText();
    UpdateTopicName(topic, GameType);
    // The shown numbers take the new language's decimal mark.
    ShowSpeed();
    // Zero steps keep the chosen time and only write its text again.
    UpdateGameTime(0);
}

void GameSettings::Init(bool editable)
{
    SetActive(true);
    const bool isOlympic = GameType == ::GameType::Olympic;
    const bool isGuess = GameType == ::GameType::GuessNumber;
    const bool isMultiply = GameType == ::GameType::Multiply;
    // The flash games are all those with none of the three special panels.
    const bool isFlash = !isOlympic && !isGuess && !isMultiply;

    speedRow.SetActive(isFlash);
    actionsRow.SetActive(isFlash || isOlympic);
    olympicPanel.SetActive(isOlympic);
    guessNumbersPanel.SetActive(isGuess);
    multnumbersPanel.SetActive(isMultiply);
    showTimePanel.SetActive(isGuess || isMultiply);
    themeSettingsTrigger.SetActive((isFlash || isGuess) && Session::I() && Session::I()->SettingsAvailable());
    topicNameText->SetActive(isFlash || isOlympic);
    // Types after Olympic share the title of type 0. The leading colons are needed because the
    // member GameType hides the type's name.
    titleText->SetKey("MiniGameName" + QString::number(int(GameType <= ::GameType::Olympic ? GameType : ::GameType{})));
    if (isMultiply)
        UpdateMultiplyNumbers();

    for (Button* button : editButtons.GetComponentsInChildren<Button>())
        button->SetActive(editable);
}

// Without a preset, speed, length, topics and factors are left alone. With one, a length or speed
// that is not in its table leaves the current step in place.
void GameSettings::PresetGame(const std::optional<ManualHomeworkResponse>& preset)
{
    if (!preset) {
        HWDateStr.clear();
        UpdateGamesToPlay(1);
        SetShowTime(0);
        AnswerTime = 0;
        return;
    }
    // For multiplication the topic list holds factor flags instead of topic flags.
    if (preset->gameType == ::GameType::Multiply) {
        SetMultipliers(preset->topic);
    } else {
        UpdateThemeIds(preset->gameType, preset->topic);
        UpdateTopicName(preset->topic, preset->gameType);
        // The last game's one-line limit must not cut this one's length short.
        oneString = false;
        if (const auto id = IndexIn(actionsArray, preset->actions))
            UpdateActions(*id);
        if (const auto id = IndexIn(speedArray, preset->speed))
            UpdateSpeed(*id);
    }
    topic = preset->topic;
    GameType = preset->gameType;
    SetCapacity(Capacity(preset->digits));
    UpdateGamesToPlay(preset->game_count);
    SetCalculateId(preset->calculate);
    HWDateStr = preset->date.isEmpty() ? QString() : Session::GetLanguageString("homework_for") + '\n' + preset->date;
    OptypeStr = preset->optype;
    OpnumStr = preset->opnum;
    IsRepeat = preset->repeat == 1;
    SetRandom(false);
    // Comes after the length is set, so that a one-line homework is held to the limit: position 14
    // would become 11.
    SetOneString(preset->oneString);
    SetShowTime(preset->show_time);
    AnswerTime = preset->game_time;
}

void GameSettings::ResetPlusMinus()
{
    SetOneString(false);
    // Random numbers are preset for users who are not guests and may not change the settings.
    // Without a session the choice stays as it was.
    if (const Session* session = Session::I())
        SetRandom(!session->SettingsAvailable() && !session->IsGuest());
    SetShowGlyphs(false);
    SetCapacity(Capacity::One);
    UpdateSpeed(0);
    UpdateActions(0);
    SetCalculateId(Calculate::OnAbacus);
    IsRepeat = true;
    gamesToPlay = 1;
    ResetThemes();
}

void GameSettings::ResetMultiplication()
{
    multiplierIds = {0};
    UpdateMultipliers();
    SetCapacity(Capacity::One);
    SetShowTime(0);
    // Steps back by the current position, which always lands on 0: 20 seconds, shown as 0.33
    // minutes.
    UpdateGameTime(-gameTimeId);
    SetCalculateId(Calculate::Other);
    UpdateGamesToPlay(1);
}

void GameSettings::ResetGuessNumber()
{
    SetCapacity(Capacity::One);
    ThemeIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// Clears the id for the current game type only.
void GameSettings::ForgetHomeworkId() const
{
    if (Session* session = Session::I())
        session->SetHomeworkId(GameType, {});
}

// Within the table this moves one step. Past its end, each faster step takes off 0.01 seconds, and
// slower steps give these back before the table position moves. Two faster steps from the last
// entry thus need two slower ones to return to it, and a third reaches the entry before.
void GameSettings::StepSpeed(bool increase)
{
    const int wanted = speedId + (increase ? 1 : -1);
    speedId = std::clamp(wanted, 0, LastSpeedId);
    if (wanted > LastSpeedId) {
        if (_speedValue > FastestSpeed)
            _speedValue -= FineStep;
    } else if (wanted >= 0 && _speedValue < speedArray.back()) {
        _speedValue += FineStep;
        speedId = LastSpeedId;
    } else {
        _speedValue = speedArray[speedId];
    }
    // Removes the float error of repeated hundredths, which would upset the comparison with the
    // table's last entry.
    _speedValue = float(Numbers::Round(double(_speedValue), 2));
    if (wanted >= 0 && wanted <= LastSpeedId) {
        DebugEx::Log(_speedValue);
        CountAtSpeed(_speedValue);
    }
    ShowSpeed();
    ForgetHomeworkId();
}

void GameSettings::OnSpeedChange(int id)
{
    UpdateSpeed(id);
    ForgetHomeworkId();
}

// Always lands on a table entry, so any finer hundredths are lost. It keeps the homework id;
// OnSpeedChange is the variant that drops it.
void GameSettings::UpdateSpeed(int id)
{
    speedId = std::clamp(id, 0, LastSpeedId);
    _speedValue = speedArray[speedId];
    ShowSpeed();
    CountAtSpeed(_speedValue);
}

// The text gives the exact value, while the speedometer knows only the table position and stands
// still during fine steps.
void GameSettings::ShowSpeed() const
{
    speedValueText->SetText(Numbers::Shown(_speedValue));
    uiSpeedCtrl->UpdateSpeedometer(speedId);
}

void GameSettings::StepActions(bool increase)
{
    UpdateActions(actionsId + (increase ? 1 : -1));
    ForgetHomeworkId();
}

int GameSettings::Actions() const
{
    return actionsArray[actionsId];
}

void GameSettings::UpdateActions(int id)
{
    // The limit is taken at the moment of the call; SetOneString therefore shortens the length
    // itself when it is turned on.
    actionsId = std::clamp(id, 0, LastActionsId(GameType, oneString));
    actionsValueText->SetText(QString::number(Actions()));
}

// Going past the most digits starts again at one. For a guest in the plus-minus game, 2 + 1 = 3 is
// over the limit of 2.
void GameSettings::OnCapacityPress(int increment)
{
    const int digits = int(capacity) + increment;
    SetCapacity(digits > MostDigits(GameType) ? Capacity::One : Capacity(digits));
    DebugEx::Log("Ты изменил разряд");
    if (auto* counters = NewDataStat::I())
        counters->SetDigits(int(capacity));
}

void GameSettings::SetCapacity(Capacity value)
{
    capacity = value;
    UpdateCapacityText();
}

void GameSettings::UpdateCapacityText() const
{
    if (Session::I())
        capacityText->SetText(Session::GetLanguageString("capacityText" + ToString(capacity)));
}

void GameSettings::SetCalculateId(int value)
{
    calculateId = value;
    // A mode without an entry in calculateTypes gives an empty icon name instead of an index
    // error.
    for (const auto& icon : calculateSprite)
        icon->SetName(calculateTypes.value(value));
    if (const auto* chooser = UIThemesManager::I())
        chooser->UpdateBrainBtn(value == Calculate::Mental);
}

void GameSettings::SetShowTime(float time)
{
    showTime = std::clamp(time, 0.0f, LongestShowTime);
    // Drops the fraction, so 2.5 seconds is shown as 2 while showTime keeps the half.
    showTimeText->SetText(QString::number(int(showTime)));
}

void GameSettings::UpdateGameTime(int steps)
{
    gameTimeId = std::clamp(gameTimeId + steps, 0, int(gameTimes.size()) - 1);
    gameTimeText->SetText(Numbers::Shown(Numbers::Round(GameTime() / 60.0, 2)));
}

// Only the buttons are held to 1 to 9999; a homework's count goes straight to UpdateGamesToPlay.
void GameSettings::UpdateMultGameCount(int change)
{
    UpdateGamesToPlay(std::clamp(gamesToPlay + change, 1, MostGames));
}

void GameSettings::UpdateGamesToPlay(int gamesNumber)
{
    gamesToPlay = gamesNumber;
    multGameCountText->SetText(QString::number(gamesNumber));
    gameCountText->SetText(QString::number(gamesNumber));
    if (auto* panel = IPanelSwitcher::Find<IGameCountView>(PanelId::KelintaMultiply))
        panel->UpdateGameCount(gamesNumber);
}

void GameSettings::SetRandom(bool isOn)
{
    randomNumbers = isOn;
    if (const auto* chooser = UIThemesManager::I())
        chooser->UpdateRandomBtn(isOn);
}

// Turning this on cuts a length beyond the limit, and turning it off does not bring the old length
// back.
void GameSettings::SetOneString(bool isOn)
{
    oneString = isOn;
    if (const auto* chooser = UIThemesManager::I())
        chooser->UpdateOneStringBtn(isOn);
    if (isOn && actionsId > LastOneStringId)
        UpdateActions(LastOneStringId);
}

void GameSettings::SetShowGlyphs(bool isOn)
{
    showGlyphs = isOn;
    if (const auto* chooser = UIThemesManager::I())
        chooser->UpdateShowGlyphsBtn(isOn);
}

// Taking the first two of three shuffled marks ensures that they differ, with no need to draw
// again.
std::array<QChar, 2> GameSettings::GenerateGlyphs()
{
    std::array<QChar, 3> glyphs{u'~', u'^', u'_'};
    Random::Shuffle(glyphs);
    return {glyphs[0], glyphs[1]};
}
