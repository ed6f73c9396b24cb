#pragma once

#include "device/games/TaskGame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/Icon.h"
#include "teacher/screens/PagePanel.h"
#include "teacher/socket/SequenceCommands.h"

class EKelinta;

namespace Quillon {

/// Runs one example before the class: a countdown, the numbers one after another, and the check of the class's answer.
/// Meanwhile the same example reaches the pupils at home and the abacuses. A multiplication game repeats that for each
/// of its pairs.
class GamePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    /// The three countdown lights.
    SCENE_OBJECTS(indicators)
    SCENE_OBJECT(indicatorsScreen)
    SCENE_OBJECT(gameScreen)
    /// The display screen, and the answer screen.
    SCENE_OBJECT(firstScr)
    SCENE_OBJECT(secondScr)
    SCENE_REF(Label, displayText)
    SCENE_REF(Button, manualResultButton)
    SCENE_REF(Button, checkButton)
    SCENE_REF(Field, resultInputField)
    SCENE_REF(Label, hintText)
    /// Keeps the right answer in view while the grandpa reacts.
    SCENE_REF(Label, verdictText)
    SCENE_VALUE(QColor, defaultResultColor, Theme::Ink())
    SCENE_VALUE(QString, abacusSprite, {})
    SCENE_VALUE(QString, brainSprite, {})
    SCENE_REF(Icon, modeImage)

public:
    /// `wsCmd` counts only for multiplication.
    void InitGame(const TaskGame& game, const Api::GenSeqCustomCmdMult& wsCmd);
    void StartExample(bool isFirst);
    void OnSubmit();
    Q_INVOKABLE void OnCancelGame();
    /// Breaks off whatever is running, on the devices too, and gives the screen back to the interface.
    void StopExample();
    void ShowStat();

    /// 1 is the answer screen.
    Q_INVOKABLE void ShowScreen(int index);
    void ShowSeq(bool value) const;
    void SetIndicators(bool value) const;
    void SetDisplayString(const QString& text) const;
    void SetResultColor(const QColor& color) const { resultInputField->SetColor(color); }
    /// The times are milliseconds.
    void UpdateHint(int current, int all, float timeHint, float timeCheck) const;

    /// Flags a pupil who moves the beads while the example is to be done in the head.
    void OnDigitsChanged(EKelinta& device, int digits) const;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { activeGame = false; }
    void OnDestroy() override;

private:
    bool IsManualMode() const { return currentGame->multiply() && currentGame->speed == 0; }
    bool isMultGameActive() const { return !_multOperations.empty(); }
    /// How many pairs have been shown.
    int currentMultIndex() const { return _multActions - static_cast<int>(_multOperations.size()) / 2; }
    int CurrentResult() const;

    Routine Show(bool isFirst);
    void PrepareScreen(bool isFirst);
    Routine ReadyStepGames(bool isFirst, GameSequence sequence);
    Routine CountDown();
    Routine ShowPair();
    Routine ShowOperations(GameSequence sequence);
    Routine Blank();
    Routine ShowNext();
    int StepCount(const GameSequence& sequence) const;
    void ShowProgress(int current, int all) const;

    std::optional<TaskGame> currentGame;
    Api::GenSeqCustomCmdMult currentCmd;
    double startTime = 0;
    RoutineHandle _show;
    RoutineHandle _showNext;
    /// The devices play step games; or else they run the whole task by themselves.
    bool isTaskGame = false;
    bool isTestClassGame = false;
    bool activeGame = false;
    /// Not shown yet; two for each pair.
    std::vector<Operation> _multOperations;
    int _multActions = 0;

    struct ShownHint
    {
        int current = 0;
        int all = 0;
        float timeHint = 0;
        float timeCheck = 0;
    };
    /// What the progress line says, for another language.
    mutable std::optional<ShownHint> _shownHint;
};

} // namespace Quillon
