/*
 * Collects the teacher's choices for a class game and turns them into a task for GamePanel. The
 * start button leads to RequestSequence, which asks the session for numbers or, for
 * multiplication, makes them locally; both routes meet in InitTask, which opens the game. For
 * plain examples the socket command is kept in currentCmd until GamePanel calls StartWSSeq.
 * Switching tabs goes through ToggleGameMode, which also swaps the speed list and resets the
 * topics.
 */
#include "teacher/game/GameSettingsPanel.h"

#include "app/session/Session.h"
#include "device/games/EKInput.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/testing/TestHelper.h"
#include "net/topics/KelintaTexts.h"
#include "net/topics/KelintaUtility.h"
#include "teacher/game/GamePanel.h"
#include "teacher/lesson/PreGamePanel.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/socket/WSApi.h"
#include "ui/inputs/UIEx.h"

namespace Quillon {
namespace {

/// Seconds for each number.
constexpr std::array defaultSpeeds{10.0f, 7.0f, 5.0f, 4.0f, 3.0f, 2.5f, 1.8f, 1.6f, 1.4f,
                                   1.2f,  1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
/// At 0 the teacher moves on by hand.
constexpr std::array extraMultSpeeds{40.0f, 30.0f, 20.0f, 0.0f};

constexpr int DefaultCount = 3;
constexpr float StartDelay = 4;
/// The place of "in the head" in its drop-down.
constexpr int InMind = 1;

// Sorted from slowest to fastest, with 0 at the end for multiplication. The same position means
// different speeds in the two lists: 10 seconds is at 0 in the plain list and at 3 in the
// multiplication list, after 40, 30 and 20.
QStringList SpeedOptions(bool isMultiplication)
{
    std::vector<float> speeds(defaultSpeeds.begin(), defaultSpeeds.end());
    if (isMultiplication)
        speeds.insert(speeds.end(), extraMultSpeeds.begin(), extraMultSpeeds.end());
    std::ranges::sort(speeds, std::greater());
    QStringList options;
    for (const float speed : speeds)
        options << Numbers::ToText(speed);
    return options;
}

/// The old server's name for a game whose numbers it makes up.
std::optional<GameType> OldGameType(GameType type)
{
    switch (type) {
    case GameType::Dad: return GameType::PlusMinus;
    case GameType::Flash: return GameType::Plus;
    case GameType::FlashMinus: return GameType::Minus;
    default: return std::nullopt;
    }
}

} // namespace

void GameSettingsPanel::OnStart()
{
    startBtn->onClick.Subscribe(this, &GameSettingsPanel::OnStartButton);
    goToStudentsBtn->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenPanel<PreGamePanel>(true); });
    enhanceToggle->onValueChanged.Subscribe(this, &GameSettingsPanel::ChangeMode);

    // Both lists must be filled before ToggleGameMode and ResetSettings, which work on the tabs
    // and the topics.
    games = Object().GetComponentsInChildren<GamePanelType>();
    _themeButtonsGroups = Object().GetComponentsInChildren<ThemeButtonGroup>();
    for (ThemeButtonGroup* group : _themeButtonsGroups)
        group->Init({this, &GameSettingsPanel::SetTopic});

    ToggleGameMode(GameTypes::ToString(GameType::Dad));
    ResetSettings();
    UpdateDropdownTexts();
    Session::OnLanguageChange.Subscribe(this, &GameSettingsPanel::UpdateDropdownTexts);
}

void GameSettingsPanel::UpdateDropdownTexts()
{
    abacusDropdown->SetOptions({Lang::Text("Eabacus"), Lang::Text("Brain")});
    optypeDropdown->SetOptions(
        {Lang::Text("WithoutOptionsText"), Lang::Text("SymmetryToggleText"), Lang::Text("RoundingToggleText")});
}

void GameSettingsPanel::ToggleGameMode(const QString& type)
{
    const auto parsed = ParseGameType(type);
    if (!parsed)
        throw std::invalid_argument("No such game type: " + type.toStdString());
    // UpdateSpeed needs the previous type to know whose speed position it has to save.
    _prevGameType = std::exchange(currentGameType, *parsed);

    // All panels are hidden before the chosen ones are shown, so a panel listed by several tabs
    // ends up visible.
    for (const GamePanelType* game : games)
        TransformEx::SetActive(game->panels, false);
    if (const auto chosen = std::ranges::find(games, *parsed, &GamePanelType::gameType); chosen != games.end()) {
        TransformEx::SetActive((*chosen)->panels, true);
        TransformEx::SetActive(settings, (*chosen)->settings.empty());
        TransformEx::SetActive((*chosen)->settings, true);
    }
    // The toggle is changed silently and ChangeMode called directly, so it runs exactly once, even
    // if the toggle was already off.
    enhanceToggle->SetOnWithoutNotify(false);
    ChangeMode(false);
    UpdateSpeed(*parsed);
    InitThemes(false);
}

void GameSettingsPanel::UpdateSpeed(GameType type)
{
    const bool isMultiplication = type == GameType::Mult;
    // The old position must be read before SetOptions replaces the list. Leaving multiplication at
    // 20 seconds stores position 2, and coming back selects 20 seconds again.
    if (_prevGameType == GameType::Mult)
        multSpeed = speedDropdown->Value();
    else if (isMultiplication)
        defaultSpeed = speedDropdown->Value();

    speedDropdown->SetOptions(SpeedOptions(isMultiplication));
    speedDropdown->SetValue(isMultiplication ? multSpeed : defaultSpeed);
    // A single multiplication pair is a valid game, while other examples need at least two
    // numbers.
    numValidator->minValue = isMultiplication ? 1 : 2;
}

void GameSettingsPanel::ResetSettings()
{
    InitThemes(true);
    countInputField->SetText(QString::number(DefaultCount));
    for (Dropdown* dropdown : {capacityDropdown, opnumDropdown, abacusDropdown, optypeDropdown})
        dropdown->SetValue(0);
    inStringToggle->SetOn(false);
    enhanceToggle->SetOn(false);
    _generalTopics.reset();
    _enhanceTopics.reset();

    // Comes last so that the defaults above do not overwrite it. Test mode picks the first topic,
    // two numbers and the last speed in the list, which is 0.3 seconds outside multiplication.
    if (TestHelper::IsTestMode()) {
        _themeButtonsGroups.front()->levels.front()->toggle->SetOn(true);
        countInputField->SetText("2");
        speedDropdown->SetValue(static_cast<int>(speedDropdown->Options().size()) - 1);
    }
}

void GameSettingsPanel::OnStartButton()
{
    // Validation runs first because RequestSequence reads the count from the field. With no topic
    // chosen, the button starts nothing.
    numValidator->Validate();
    if (!GetTopicIds().empty())
        RequestSequence();
}

void GameSettingsPanel::RequestSequence()
{
    const int count = Numbers::ParseInt(countInputField->Text()).value_or(DefaultCount);
    // The first entry of the drop-down, position 0, stands for one digit.
    const int digits = capacityDropdown->Value() + 1;

    if (const auto oldType = OldGameType(currentGameType)) {
        // The operation type follows the order set in UpdateDropdownTexts: position 0 gives "no",
        // 1 gives "symmetry", and any other falls back to "rounding".
        const SequenceOrder order{
            .themeIds = GetTopicIds(),
            .gameType = *oldType,
            .length = count,
            .capacity = static_cast<Capacity>(digits),
            .optype = QStringList{"no", "symmetry"}.value(optypeDropdown->Value(), "rounding"),
            .opnum = KelintaUtility::OpnumToString(UIEx::SelectedInt(opnumDropdown)),
            .random = true,
        };
        Session::I()->RequestKelintaSequence(order, {this, &GameSettingsPanel::OnSequenceLoaded});
    } else if (currentGameType == GameType::Mult) {
        // Kept in a field because InitTask later puts the same factors into the command as its
        // topic.
        _currentFactors = GetFactors();
        OnMultiplicationLoaded(KelintaUtility::GetMultSeq(_currentFactors, digits, count));
    }
}

void GameSettingsPanel::OnSequenceLoaded(const SequenceResponse& reply)
{
    // Starts from an empty command so that nothing from the previous game remains. It is only
    // stored here; GamePanel has it sent once its example begins.
    currentCmd = {};
    currentCmd.sequence = reply.sequence;
    currentCmd.speed = SelectedSpeed();
    currentCmd.time_hint = SelectedHint();
    currentCmd.count_type = abacusDropdown->Value();
    currentCmd.game = Api::SeqCmdBase::GetGameInt(currentGameType);
    InitTask(reply, std::nullopt);
}

void GameSettingsPanel::OnMultiplicationLoaded(const SequenceMultiplyResponse& reply)
{
    // The pair is passed on as text, so 12 and 3 become "12x3". If that cannot be parsed, no game
    // starts.
    if (const auto sequence = GameSequence::FromMultTexts({QString("%1x%2").arg(reply.abacus).arg(reply.factor)}))
        OnMultiplicationLoaded(*sequence);
}

void GameSettingsPanel::InitTask(const std::optional<SequenceResponse>& reply,
                                 const std::optional<GameSequence>& multSequence)
{
    // The teacher has left; or has gone to another tab, to whose game these numbers do not fit.
    if (!IsActiveAndEnabled() || multSequence.has_value() != (currentGameType == GameType::Mult)) {
        DebugEx::Log("InitTask cancel");
        return;
    }
    const auto milliseconds = [](float seconds) { return Numbers::Round(seconds * 1000); };
    // The task takes milliseconds, so 2.5 seconds becomes 2500. Multiplication is never marked as
    // done in the head, whatever the drop-down says.
    const TaskGame task =
        EKInput::CreateTask(currentGameType, StartDelay, milliseconds(SelectedSpeed()), milliseconds(SelectedHint()),
                            inStringToggle->IsOn(), !multSequence && abacusDropdown->Value() == InMind,
                            reply ? reply->sequence : QStringList(), multSequence);

    Api::GenSeqCustomCmdMult command;
    // No reply means multiplication, the only case in which GamePanel uses this command. At speed
    // 0 the pause is sent as 0 too.
    if (!reply) {
        command.speed = SelectedSpeed();
        command.time_hint = command.speed > 0 ? SelectedHint() : 0;
        command.SetTopic(GameType::Mult, _currentFactors);
        DebugEx::Log("InitTask sequenceResponse == null");
    }
    QuorUIManager::I()->OpenPanel<GamePanel>(true)->InitGame(task, command);
}

// GamePanel calls this at the start of a plain example, after OnSequenceLoaded has filled the
// command.
void GameSettingsPanel::StartWSSeq() const
{
    UtilsApi::wsApi().GenerateSequanceCustom(currentCmd);
}

} // namespace Quillon
